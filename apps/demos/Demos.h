// Small runnable scenes for the engine's modules (`gloopix --demo NAME`), shared by the native
// and the web build. Until the game's own scenes exist, "sheet" is what the game shows.
#pragma once

#include <string>
#include <vector>

namespace gx::Demos {
// Registers every demo as a scene named "demo:" + its name.
void Register();
std::vector<std::string> names();
bool Has(const std::string& name);
// Loads the demo's scene (registering the demos first when needed).
void Load(const std::string& name);
}  // namespace gx::Demos
