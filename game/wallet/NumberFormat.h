// Numbers as the player reads them.
#pragma once

#include <cstdint>
#include <string>

namespace gx {

// A whole number with a comma between groups of three digits: 1500 -> "1,500", -2000 -> "-2,000".
std::string DisplayCoinFormat(int64_t value);

}  // namespace gx
