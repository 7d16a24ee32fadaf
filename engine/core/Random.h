// The one seedable random source. Integer ranges include the lower and exclude the upper bound;
// float ranges include both. Tests fix the seed with InitState.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace gx::Random {
void InitState(uint32_t seed);
int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
float Range(float minInclusive, float maxInclusive);
float value();  // 0..1 inclusive
Vector3 insideUnitSphere();
Vector2 insideUnitCircle();
Vector3 onUnitSphere();
}  // namespace gx::Random
