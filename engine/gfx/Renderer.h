// The frame's drawing: every enabled camera in depth order, then the interface blur. The UI and
// other passes hook into FramePhase::Render after it (order > 0). On the null device everything
// is accepted and nothing is drawn.
#pragma once

#include <memory>
#include <string>

namespace gx {

class Camera;
class Texture2D;

namespace Renderer {
// Adds the render hooks to the frame loop (once at start-up, again after Engine::ClearHooks).
void Install();
// Draws all cameras, then the blur (the render hook calls it).
void RenderFrame();
// One camera into its target, or the screen.
void RenderCamera(Camera& camera);
// How many draw calls the last RenderFrame issued (tests, benchmarks).
int drawCalls();
}  // namespace Renderer

// The window's framebuffer and the resolution the game renders at (which may be lower; the frame
// is then scaled up to the window).
namespace Display {
// Backend: the window's framebuffer size in pixels; also the native size. Sets Screen's size
// unless a lower resolution was chosen.
void SetDrawableSize(int width, int height);
int nativeWidth();
int nativeHeight();
// Renders at width × height from now on (Screen reports it); the window's size is the native one.
void SetResolution(int width, int height, bool fullScreen);
// Backend, once the frame is drawn: scales a lower-resolution frame up to the window.
void Present();
// Frames wait for the display's refresh (1) or not (0); the backend follows it.
void SetVSyncCount(int count);
int vSyncCount();
}  // namespace Display

namespace ScreenCapture {
// The last drawn frame (read from the screen as it is now), RGBA, screen size.
std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
// Writes it as PNG (atomically); false and a warning when that fails.
bool CaptureScreenshot(const std::string& path);
}  // namespace ScreenCapture

}  // namespace gx
