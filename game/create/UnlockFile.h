// The unlock lists' shared rules: how a packaged text list becomes entry names, what a locked entry
// costs, and reading and writing the unlock-state files in the writable folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/codec/StringList.h"

namespace gx::UnlockFile {

enum class Kind { CreationSlimes, Decorations };

// The text split at every line feed; every piece, an empty one too, is a line.
std::vector<std::string> TextAssetToList(std::string_view text);
// White space removed, then every "-", then "_" made a space.
std::string NormaliseName(std::string_view line);
// A locked entry's price in coins from its line index.
int32_t Cost(int32_t entityNumber);

std::string PathOf(Kind kind);
// The stored unlocked names. A missing file gets the defaults written; an unreadable or damaged
// one is said once, kept beside itself as "<file>.damaged" and replaced by the defaults.
StringList Load(Kind kind, const std::vector<std::string>& defaultNames);
// Replaces the file whole; false when the system refused it (the caller keeps the names in memory).
bool Save(Kind kind, const StringList& names);

}  // namespace gx::UnlockFile
