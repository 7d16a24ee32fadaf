// The graphics device: real GL once a backend has made a context current, otherwise the null
// device (headless tests), which accepts every call and draws nothing.
#pragma once

#include <string>

namespace gx::Graphics {
// Call with the backend's context current. Without one (or when GL fails to answer) the null device stays.
void InitDevice();
// Forgets GL objects without deleting them (the context is gone); back to the null device.
void ShutdownDevice();
bool hasDevice();
// The device's version text ("OpenGL ES 3.2 Mesa ..."), "Null Device" without GL.
std::string deviceVersion();
// Tests stand in another device's text (empty: the real one again).
void OverrideDeviceVersion(std::string text);
// GL errors raised since the last call, as text ("" when none; always "" on the null device).
std::string TakeErrors();
// Raised each time the device is (re)created, so GL objects know when their ids are stale.
unsigned generation();
// Waits until the device has carried out every call made so far (benchmarks of a frame's cost).
void Finish();
}  // namespace gx::Graphics
