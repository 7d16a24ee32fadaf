// The interface blur: the drawn 3D scene behind the interface blurred with a strength from 0 (as
// it is) to 1 (strongly blurred), while switched on. The renderer applies it after the cameras
// and before the interface, unless a canvas takes it under itself: then the interface pass applies
// it where that canvas starts, over the scene and the canvases drawn before it.
#pragma once

namespace gx::UIBlur {
void SetEnabled(bool on);
bool enabled();
void SetStrength(float strength);  // clamped to 0..1
float strength();
// Interface use, every frame before the scene is drawn: true while a canvas takes the blur.
void SetUnderInterface(bool under);
bool underInterface();
// Blurs the screen as drawn so far.
void Apply();
}  // namespace gx::UIBlur
