// The tutorial hand's pace: it swipes a few times, then holds still at the start of its swipe
// until a finger touches the screen; once the finger lifts it swipes a few times again. A hand
// that never stopped would keep the game drawing every frame while nobody plays.
#pragma once

#include "engine/core/Component.h"

namespace gx {

class Animator;

class HelperPacing : public ComponentOf<HelperPacing> {
 public:
  static constexpr float kLoops = 2;  // swipes per idle spell

  Animator* animator = nullptr;  // on the same object: the overlay's "FingerSwipe"

  void Update() override;
};

}  // namespace gx
