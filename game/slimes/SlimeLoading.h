// Loading a named slime into the slime component, and the hooks that connect the component to
// the slime files (loading, the default slime when a file is unusable, the user folders).
#pragma once

#include <string>

namespace gx {

class SlimePhysics;

namespace SlimeLoading {
// Reads the named slime's record and applies it. False when its file could not be decoded (the
// slime keeps its look); an unusable file has already asked for the default slime.
bool LoadSlime(const std::string& name, SlimePhysics& slime);
// Creates the writable folders of user slimes and their icons when they are missing.
void EnsureUserFolders();
// Sets SlimePhysics::Records().
void Install();
// SlimeStorage's default-slime request goes to `slime` (the scene's, once it is made); nothing
// once that slime is gone.
void SendDefaultTo(SlimePhysics* slime);
}  // namespace SlimeLoading

}  // namespace gx
