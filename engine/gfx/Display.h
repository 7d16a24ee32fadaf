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
// Samples per pixel of the scene (1: none). Above 1 the cameras draw into a multisampled frame,
// at the window's size too, which is resolved and drawn to the window before the interface.
void SetSceneAntiAliasing(int samples);
int sceneAntiAliasing();
// Before the cameras draw: points the screen at the lower-resolution frame again.
void BeginScene();
// Once the scene is drawn: scales a lower-resolution frame up to the window, which the interface
// is then drawn into at the window's own resolution.
void Present();
// True from Present to the next BeginScene: the window holds the frame (scene and interface).
bool presented();
// Window pixels per screen pixel for the interface: 2 at half resolution, else 1.
float interfaceScale();
// Frames wait for the display's refresh (1) or not (0); the backend follows it.
void SetVSyncCount(int count);
int vSyncCount();
}  // namespace Display

}  // namespace gx
