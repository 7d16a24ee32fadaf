// The window's framebuffer and the resolution the game renders at (which may be lower; the frame
// is then scaled up to the window).
#pragma once

namespace gx {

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

}  // namespace gx
