// Screenshots of the last drawn frame.
#pragma once

#include <memory>
#include <string>

namespace gx {

class Texture2D;

namespace ScreenCapture {
// The last drawn frame as it is on the window now, RGBA, at the window's size (the interface sharp).
std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
// Writes it as PNG (atomically); false and a warning when that fails.
bool CaptureScreenshot(const std::string& path);
}  // namespace ScreenCapture

}  // namespace gx
