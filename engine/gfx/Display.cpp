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
int samples = 1;
std::unique_ptr<RenderTexture> frameTarget;

// The frame the cameras draw into: needed for a lower resolution or for multisampling.
void MakeTarget() {
  const int w = resW > 0 ? resW : drawW, h = resH > 0 ? resH : drawH;
  if ((resW <= 0 && samples <= 1) || w <= 0 || h <= 0) {
    frameTarget.reset();
    return;
  }
  if (frameTarget && frameTarget->width() == w && frameTarget->height() == h && frameTarget->antiAliasing() == samples)
    return;
  frameTarget = std::make_unique<RenderTexture>(w, h, 24, samples);
}

void PointScreen() {
  if (frameTarget) {
    Screen::Set(frameTarget->width(), frameTarget->height(), Screen::dpi());
    RenderTexture::SetScreenFramebuffer(frameTarget->framebuffer(), frameTarget->width(), frameTarget->height());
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
  MakeTarget();
  PointScreen();
}

int nativeWidth() { return drawW; }
int nativeHeight() { return drawH; }

void SetResolution(int width, int height, bool /*fullScreen: the window keeps its mode*/) {
  if (width <= 0 || height <= 0 || (width == drawW && height == drawH)) {
    resW = resH = 0;
  } else {
    resW = width;
    resH = height;
  }
  MakeTarget();
  PointScreen();
}

void SetSceneAntiAliasing(int count) {
  samples = count > 1 ? count : 1;
  MakeTarget();
  PointScreen();
}
int sceneAntiAliasing() { return samples; }

void BeginScene() {
  if (frameTarget) PointScreen();
}

void Present() {
  if (!frameTarget || !Graphics::hasDevice()) return;
  if (RenderTexture::screenFramebuffer() != frameTarget->framebuffer()) PointScreen();  // context was remade
  // A draw, not a framebuffer blit: WebGL2 refuses to blit into its multisampled canvas.
  frameTarget->ResolveAntiAliasing();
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
