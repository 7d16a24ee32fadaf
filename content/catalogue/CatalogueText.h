// The packaged catalogue texts: "Elements.txt" (categories, listed slimes and prices, the private,
// creation-base and decoration-source lines) and the two creation lists, one name a line with no
// final line feed.
#pragma once

#include <string>

namespace gx::content {

std::string ElementsText();
std::string CreationBaseListText();  // "CreationSlimes.txt"
std::string DecorationListText();    // "Decorations.txt"

}  // namespace gx::content
