/*
 * Restarts the swipe at full speed on each frame with a touch, and after two untouched loops
 * rewinds it and freezes it.
 */
#include "game/scenes/HelperPacing.h"

#include "engine/anim/Animator.h"
#include "engine/input/Fingers.h"

namespace gx {

void HelperPacing::Update() {
  if (!animator) return;
  if (!Fingers::current().empty()) {
    animator->Play("FingerSwipe", 0, 0);
    animator->speed = 1;
  } else if (animator->speed != 0 && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= kLoops) {
    animator->Play("FingerSwipe", 0, 0);
    animator->speed = 0;
  }
}

}  // namespace gx
