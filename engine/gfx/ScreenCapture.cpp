#include "engine/gfx/ScreenCapture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"

namespace gx {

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
      auto mean = [&](int k) { return static_cast<uint8_t>((sum[k] + n / 2) / n); };
      out[static_cast<size_t>(y) * w + x] = Color32(mean(0), mean(1), mean(2), mean(3));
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
  if (Display::presented()) {
    // The window holds the scene with the interface on top, at its own size.
    const int nw = Display::nativeWidth(), nh = Display::nativeHeight();
    Texture2D whole(nw, nh, TextureFormat::RGBA32, false);
    whole.ReadPixels(0, 0, nw, nh, 0, 0);
    t->SetPixels32(Downsampled(whole.GetPixels32(), nw, nh, w, h));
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
