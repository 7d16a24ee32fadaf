// The frame's drawing: every enabled camera in depth order, then the interface blur, then (at a
// lower resolution) the scaled-up frame; the UI hooks into FramePhase::Render after it
// (order > kPresentOrder). On the null device everything is accepted and nothing is drawn.
#pragma once

#include <memory>
#include <string>

namespace gx {

class Camera;
class Texture2D;

namespace Renderer {
// Render order of the scene's upscale to the window: after the cameras (0), before the interface.
inline constexpr int kPresentOrder = 50;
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
// Before the cameras draw: points the screen at the lower-resolution frame again.
void BeginScene();
// Once the scene is drawn: scales a lower-resolution frame up to the window, which the interface
// is then drawn into at the window's own resolution.
void Present();
// Window pixels per screen pixel for the interface: 2 at half resolution, else 1.
float interfaceScale();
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
