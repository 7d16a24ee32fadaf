// The triangle flip repair level (the simulation's enumeration) as slime files store it: its number,
// inline, under the class name below.
#pragma once

#include <string_view>

#include "game/sim/SlimeSheet.h"

namespace gx {

constexpr std::string_view NrbfClassName(ReverseTriFixLevel) { return "ReverseTriFixLevel"; }

}  // namespace gx
