#include "game/startup/SplashSlime.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gx {

void SplashSlime::Update() {
  const float t = Time::unscaledTime() * speed;
  const float w = std::sin(t) + 0.35f * std::sin(2.3f * t + 1.1f);
  // Wider as it flattens, taller as it narrows: the blob keeps its volume.
  transform()->localScale = {1 + squash * w, 1 - squash * w, 1};
  transform()->localRotation = Quaternion::Euler(0, 0, 2.5f * std::sin(0.6f * t));
}

}  // namespace gx
