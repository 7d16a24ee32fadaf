/*
 * Advances a looping clock and turns its time into the finger's position and z-scale, so each pose
 * depends on the time alone.
 */
#include "game/scenes/HelpFingerSwipe.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gx {

void HelpFingerSwipe::Update() {
  time_ = std::fmod(time_ + Time::deltaTime(), length);
  Pose(time_);
}

void HelpFingerSwipe::Play(float normalizedTime) {
  time_ = normalizedTime * length;
  Pose(time_);
}

void HelpFingerSwipe::Pose(float t) {
  const float u = t / length;
  // Shares of the loop: press, swipe, lift, glide back.
  constexpr float kPress = 0.12f, kSwipe = 0.55f, kLift = 0.67f;
  float scaleZ = 1, along = 0;
  if (u < kPress) {
    // Falls from 1 to 0.75 and passes 0.9 at u = 0.048, about 0.12 s into a 2.6 s loop, so the
    // press begins before the swipe.
    scaleZ = 1 - 0.25f * u / kPress;
  } else if (u < kSwipe) {
    scaleZ = 0.75f;
    along = Mathf::SmoothStep(0, 1, (u - kPress) / (kSwipe - kPress));
  } else if (u < kLift) {
    scaleZ = 0.75f + 0.25f * (u - kSwipe) / (kLift - kSwipe);
    along = 1;
  } else {
    along = 1 - Mathf::SmoothStep(0, 1, (u - kLift) / (1 - kLift));
  }
  transform()->localPosition = Vector3::Lerp(from, to, along);
  transform()->localScale = {1, 1, scaleZ};
}

}  // namespace gx
