#include "engine/gfx/ScreenCapture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"

namespace gx {

namespace ScreenCapture {

std::shared_ptr<Texture2D> CaptureScreenshotAsTexture() {
  // A presented frame is the window: the scene scaled up with the interface drawn at the window's own
  // resolution on top, so it is read whole at that size.
  const bool window = Display::presented();
  const int w = std::max(1, window ? Display::nativeWidth() : Screen::width());
  const int h = std::max(1, window ? Display::nativeHeight() : Screen::height());
  auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
  t->name = "screenshot";
  RenderTexture* was = RenderTexture::active();
  RenderTexture::SetActive(nullptr);
  t->ReadPixels(0, 0, w, h, 0, 0);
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
