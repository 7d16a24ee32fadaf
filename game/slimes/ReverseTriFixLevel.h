// How hard the simulation repairs flipped triangles; stored in slime files as its number.
#pragma once

#include <cstdint>
#include <string_view>

namespace gx {

enum class ReverseTriFixLevel : int32_t { None = 0, Low = 50, Med = 75, High = 100 };

// The class name slime files give the enumeration.
constexpr std::string_view NrbfClassName(ReverseTriFixLevel) { return "ReverseTriFixLevel"; }

}  // namespace gx
