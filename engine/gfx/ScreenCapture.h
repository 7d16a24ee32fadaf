// Screenshots of the last drawn frame.
#pragma once

#include <memory>
#include <string>

namespace gx {

class Texture2D;

namespace ScreenCapture {
// The last drawn frame (read from the screen as it is now), RGBA, screen size.
std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
// Writes it as PNG (atomically); false and a warning when that fails.
bool CaptureScreenshot(const std::string& path);
}  // namespace ScreenCapture

}  // namespace gx
