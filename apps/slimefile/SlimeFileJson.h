// The JSON forms of slime files and unlock-state files that gloopix-slimefile reads and prints:
//   slime file:  {"header": {"identifier": [1, 0, 0], "version": [1, 4, 0]}, "SlimeProperties": {...}}
//   unlock file: {"CreationSlimeUnlockableData": {...}} or {"DecUnlockableData": {...}}
// In JSON given to `build`, "header" may be left out (the current version is written); a list may
// be given as a plain array of names, which is added name by name as the game does.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace gx::slimefile {

// The JSON text of a slime file or an unlock-state file (told apart by their first bytes).
bool Dump(std::span<const uint8_t> file, std::string& out, std::string& error);
bool BuildSlime(const JsonValue& json, std::vector<uint8_t>& file, std::string& error);
bool BuildUnlocks(const JsonValue& json, std::vector<uint8_t>& file, std::string& error);

}  // namespace gx::slimefile
