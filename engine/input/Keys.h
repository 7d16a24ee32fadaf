// Key states of the frame, from the backends' key events (see Input).
#pragma once

#include "engine/input/InputEvent.h"

namespace gx::Keys {
bool Held(Key key);
bool Pressed(Key key);   // went down this frame
bool Released(Key key);  // went up this frame

// For Input.
void BeginFrame();
void Apply(const InputEvent& e);
void ReleaseAll();
void Reset();
}  // namespace gx::Keys
