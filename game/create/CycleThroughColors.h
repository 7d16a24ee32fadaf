// Swings a label's colour from `startColor` towards `endColor`: once within 1 / speed seconds, or
// back and forth along a sine when `repeatable`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gx {

class CycleThroughColors : public ComponentOf<CycleThroughColors> {
 public:
  float speed = 1;
  Color startColor = Color::white(), endColor = Color::white();
  bool repeatable = false;
  float startTime = 0;

  void Start() override;
  void Update() override;

  // The colour `elapsed` seconds after the start.
  Color At(float elapsed) const;
};

}  // namespace gx
