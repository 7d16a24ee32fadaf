// Key states of the frame, from the backends' key events (see Input).
#pragma once

#include <string>

#include "engine/input/InputEvent.h"

namespace gx::Keys {
bool Held(Key key);
bool Pressed(Key key);   // went down this frame
bool Released(Key key);  // went up this frame
// The characters typed this frame, UTF-8, in order; a Backspace press reads "\b" and a Return "\n"
// among them, so that a field sees what was typed in the order it was.
const std::string& Typed();

// For Input.
void BeginFrame();
void Apply(const InputEvent& e);
void ReleaseAll();
void Reset();
}  // namespace gx::Keys
