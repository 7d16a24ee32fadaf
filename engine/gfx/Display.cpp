// The window's framebuffer, and a lower render resolution scaled up to it.
#include "engine/gfx/Display.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Blit.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"

namespace gx {
namespace {
int drawW = 0, drawH = 0;
int resW = 0, resH = 0;  // 0: the window's own size
int vsync = 1;
std::unique_ptr<RenderTexture> frameTarget;

void PointScreen() {
  if (frameTarget) {
    Screen::Set(resW, resH, Screen::dpi());
    RenderTexture::SetScreenFramebuffer(frameTarget->framebuffer(), resW, resH);
  } else {
    Screen::Set(drawW, drawH, Screen::dpi());
    RenderTexture::SetScreenFramebuffer(0, drawW, drawH);
  }
}
}  // namespace

namespace Display {

void SetDrawableSize(int width, int height) {
  drawW = width;
  drawH = height;
  PointScreen();
}

int nativeWidth() { return drawW; }
int nativeHeight() { return drawH; }

void SetResolution(int width, int height, bool /*fullScreen: the window keeps its mode*/) {
  if (width <= 0 || height <= 0 || (width == drawW && height == drawH)) {
    frameTarget.reset();
    resW = resH = 0;
  } else {
    resW = width;
    resH = height;
    frameTarget = std::make_unique<RenderTexture>(width, height, 24);
  }
  PointScreen();
}

void BeginScene() {
  if (frameTarget) PointScreen();
}

void Present() {
  if (!frameTarget || !Graphics::hasDevice()) return;
  if (RenderTexture::screenFramebuffer() != frameTarget->framebuffer()) PointScreen();  // context was remade
  // A draw, not a framebuffer blit: WebGL2 refuses to blit into its multisampled canvas.
  RenderTexture::SetScreenFramebuffer(0, drawW, drawH);
  Graphics::Blit(*frameTarget, nullptr);
  // The interface follows at the window's own resolution; Screen keeps reporting the lower one,
  // the unit the interface is laid out and touched in.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool presented() { return frameTarget && RenderTexture::screenFramebuffer() == 0; }

float interfaceScale() { return frameTarget && resW > 0 ? static_cast<float>(drawW) / static_cast<float>(resW) : 1.0f; }

void SetVSyncCount(int count) { vsync = count > 0 ? 1 : 0; }
int vSyncCount() { return vsync; }

}  // namespace Display

}  // namespace gx
