// Touch and key input. Backends hand every event over with PushEvent as it arrives; the events
// are applied in the frame's input phase, so a frame sees one consistent finger list and key state.
// Focus loss lifts every finger and releases every key (their up events may never come).
// Resize, quit and the focus notification itself are left to the host.
#pragma once

#include "engine/input/Fingers.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Keys.h"

namespace gx::Input {
// Adds the input-phase hook to the frame loop (once at start-up, again after Engine::ClearHooks).
void Install();
void PushEvent(const InputEvent& e);
// Applies the queued events; the input-phase hook calls it.
void Update();

bool GetKey(Key key);      // held
bool GetKeyDown(Key key);  // went down this frame
bool GetKeyUp(Key key);    // went up this frame
// The characters typed this frame (UTF-8; Backspace "\b", Return "\n"), in order.
const std::string& inputString();

// Drops queued events, fingers, keys and hooks (tests).
void Reset();
}  // namespace gx::Input
