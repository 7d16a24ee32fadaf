// The particle effects the game uses, side by side: a golden fountain of bursts (the wheel's win),
// a soft sparkle that keeps going (the coin-gain offer) and a trail behind a moving coin.
#pragma once

#include "engine/core/Scene.h"

namespace gx::Demos {
void BuildParticles(Scene& scene);
}  // namespace gx::Demos
