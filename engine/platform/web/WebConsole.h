// Reaching the running game from the browser's console (and from the browser tests):
//   Module.gloopix.settings.get(key) / set(key, text)   the settings store (set saves it)
#pragma once

namespace gx::WebConsole {
void Install();
}
