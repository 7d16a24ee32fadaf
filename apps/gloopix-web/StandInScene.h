// A stand-in screen for the web build until the renderer's test scene runs there: a jelly surface
// that dents where fingers touch it, holds while they stay and creeps back after they lift, drawn
// with one full-screen shader. It lets the page, the input path and the browser tests be checked
// end to end.
#pragma once

#include "engine/input/InputEvent.h"

namespace gx::StandInScene {
// Compiles the shader and draws in the render phase of every frame.
bool Start();
void OnEvent(const InputEvent& e);
}  // namespace gx::StandInScene
