// The window's framebuffer, a lower render resolution scaled up to it, and screen captures.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Blit.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"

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

float interfaceScale() {
  return frameTarget && resW > 0 ? static_cast<float>(drawW) / static_cast<float>(resW) : 1.0f;
}

void SetVSyncCount(int count) { vsync = count > 0 ? 1 : 0; }
int vSyncCount() { return vsync; }

}  // namespace Display

namespace ScreenCapture {

namespace {
// Each pixel the mean of the block of `from` it covers.
std::vector<Color32> Downsampled(const std::vector<Color32>& from, int fw, int fh, int w, int h) {
  std::vector<Color32> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const int y0 = y * fh / h, y1 = std::max(y0 + 1, (y + 1) * fh / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * fw / w, x1 = std::max(x0 + 1, (x + 1) * fw / w);
      unsigned sum[4] = {0, 0, 0, 0}, n = 0;
      for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
          const Color32& c = from[static_cast<size_t>(j) * fw + i];
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
          ++n;
        }
      out[static_cast<size_t>(y) * w + x] = Color32(static_cast<uint8_t>((sum[0] + n / 2) / n), static_cast<uint8_t>((sum[1] + n / 2) / n),
                                                    static_cast<uint8_t>((sum[2] + n / 2) / n), static_cast<uint8_t>((sum[3] + n / 2) / n));
    }
  }
  return out;
}
}  // namespace

std::shared_ptr<Texture2D> CaptureScreenshotAsTexture() {
  int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
  t->name = "screenshot";
  RenderTexture* was = RenderTexture::active();
  RenderTexture::SetActive(nullptr);
  if (frameTarget && RenderTexture::screenFramebuffer() == 0) {
    // Presented: the window holds the scene with the interface on top, at its own size.
    Texture2D whole(drawW, drawH, TextureFormat::RGBA32, false);
    whole.ReadPixels(0, 0, drawW, drawH, 0, 0);
    t->SetPixels32(Downsampled(whole.GetPixels32(), drawW, drawH, w, h));
  } else {
    t->ReadPixels(0, 0, w, h, 0, 0);
  }
  RenderTexture::SetActive(was);
  t->Apply(false);
  return t;
}

bool CaptureScreenshot(const std::string& path) {
  auto png = CaptureScreenshotAsTexture()->EncodeToPNG();
  if (png.empty() || !Files::WriteAtomic(path, png)) {
    Log::Warning("Could not write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace ScreenCapture
}  // namespace gx
