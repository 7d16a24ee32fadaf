// Reaching the running game from the browser's console (and from the browser tests):
//   Module.gloopix.settings.get(key) / set(key, text)   the settings store (set saves it)
//   Module.gloopix.fingers()  the finger list of the last frame: [{index, x, y, touching}]
//   Module.gloopix.events()   the last input events the page delivered, oldest first
//   Module.gloopix.state()    the game's state, as the script's state file has it (when the game gives it)
#pragma once

#include <functional>
#include <string>

#include "engine/input/InputEvent.h"

namespace gx::WebConsole {
void Install();
// The game's state as JSON text.
void SetStateWriter(std::function<std::string()> writer);
// Keeps the event for events() (the last 64).
void Record(const InputEvent& e);
}  // namespace gx::WebConsole
