// The tutorial finger's "FingerSwipe" loop: it presses into the slime (its z-scale dips below
// 0.9), swipes across the bowl, lifts and glides back. It stands in for the animation controller
// until that is in the build; the slime reads only the finger's position and z-scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gx {

class HelpFingerSwipe : public ComponentOf<HelpFingerSwipe> {
 public:
  Vector3 from{-1.8f, -0.9f, -2.0f};
  Vector3 to{1.8f, 0.9f, -2.0f};
  float length = 2.6f;  // seconds a loop

  void Update() override;
  // Restarts the loop at `normalizedTime` (0: the start).
  void Play(float normalizedTime = 0);
  // Pose at a time into the loop.
  void Pose(float t);

 private:
  float time_ = 0;
};

}  // namespace gx
