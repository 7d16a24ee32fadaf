// The interface blur: the drawn 3D scene behind the interface blurred with a strength from 0 (as
// it is) to 1 (strongly blurred), while switched on. The renderer applies it after the cameras
// and before the interface.
#pragma once

namespace gx::UIBlur {
void SetEnabled(bool on);
bool enabled();
void SetStrength(float strength);  // clamped to 0..1
float strength();
// Renderer use: blurs the screen as drawn so far.
void Apply();
}  // namespace gx::UIBlur
