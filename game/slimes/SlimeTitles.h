// The names players give their own slimes. A user slime's files keep their bare "__user_" name;
// the name the player chose is a label kept in the settings store ("SlimeTitle=" + bare name), so
// whatever is typed never reaches a file name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gx::SlimeTitles {

constexpr size_t kMaxLetters = 20;

// The player's name for a slime, "" when it has none.
std::string Of(const std::string& bareName);
// Gives a slime its name (cleaned first); an empty name removes it.
void Set(const std::string& bareName, std::string_view title);
void Forget(const std::string& bareName);
// Every name players gave so far.
std::vector<std::string> Taken();

// What is kept of a typed name: blanks trimmed and runs of them made one, control characters and
// broken UTF-8 dropped, at most kMaxLetters letters.
std::string Clean(std::string_view typed);
// A word for a colour a child would use ("Pink", "Mint", "Clear" for a pale one, ...).
std::string ColourWord(Color c);
// "<Colour> Slime", numbered from 2 when a name in `taken` already has it (letter case aside).
std::string Default(const std::string& colourWord, const std::vector<std::string>& taken);

}  // namespace gx::SlimeTitles
