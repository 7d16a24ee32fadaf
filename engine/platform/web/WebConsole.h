// Reaching the running game from the browser's console (and from the browser tests):
//   Module.gloopix.settings.get(key) / set(key, text)   the settings store (set saves it)
//   Module.gloopix.fingers()  the finger list of the last frame: [{index, x, y, touching}]
//   Module.gloopix.events()   the last input events the page delivered, oldest first
#pragma once

#include "engine/input/InputEvent.h"

namespace gx::WebConsole {
void Install();
// Keeps the event for events() (the last 64).
void Record(const InputEvent& e);
}  // namespace gx::WebConsole
