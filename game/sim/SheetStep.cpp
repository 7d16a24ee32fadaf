// The frame step's order, the reset boost, the per-frame flags, the physics speed and the
// movement-sound volume.
#include <algorithm>
#include <cmath>

#include "game/common/Utilities.h"
#include "game/sim/SlimeSheet.h"

namespace gx {

StepReport SlimeSheet::Step(const FrameInput& in, SimHooks& hooks, SlimeSounds& sounds) {
  StepReport report;
  look.BlinkStep(in.frame, in.time, hooks);
  targetSlimeMoveAudioVol = 0;
  if (!in.playMode) {
    if (sounds.move.isPlaying) {
      sounds.move.volume = 0;
      sounds.move.Stop();
    }
    hooks.HoldHelpAnimation();
    return report;
  }
  report.simulated = true;
  hooks.DeveloperKeysAndLight();
  ApplyResetBoost(in.resetKeyHeld);
  hooks.MovementSoundUpkeep(sounds.move);
  if (!sounds.move.isPlaying) sounds.move.Play();
  ResetFrameFlags();
  FingerPass(in, hooks, sounds);
  untouchedSeconds_ = fingers_.empty() ? untouchedSeconds_ + in.deltaTime : 0;
  const int steps = SettleSteps(in);
  const bool bubbled = steps == 0 && MakeBubbles(hooks, sounds.bubble);
  const bool stirred = !fingers_.empty() || bubbled || isResettingPhysics || in.resetKeyHeld;
  if (atRest_ && (stirred || RestTuning() != restTuning_)) atRest_ = false;
  if (!atRest_) {
    report.velocityTotal = Integrate();
    Relax();
    // The frames the sheet runs ahead by, as they would come: no finger, no bubble.
    for (int k = 1; k < steps; ++k) {
      ResetFrameFlags();
      Integrate();
      Relax();
    }
  }
  if (in.coinOfferActive || in.frame % 3 == 0) hooks.CalculateCoins(report.velocityTotal);
  if (look.HueFollowUp()) {
    report.textureChanged = true;
    hooks.UploadTexture(look.ReusablePixels);
  }
  hooks.FollowSurface();
  if (!atRest_) {
    report.uvsChanged = RecalculateNormals();
    hooks.WriteMesh(report.uvsChanged);
    FollowRest(in, stirred, std::max(steps, 1));
  }
  UpdateMovementVolume(sounds.move);
  UpdatePhysicsSpeed(in.deltaTime);
  return report;
}

std::array<float, 6> SlimeSheet::RestTuning() const {
  return {Tightness,           Stretchiness,      SpeedOfPhysics,
          velocityDecayFactor, LevelOfRefraction, isRefractionAltered ? 1.0f : 0.0f};
}

// Left alone, the sheet creeps toward its balance for half a minute, every frame of it drawn: after a
// while it runs ahead on the same path, a few more steps each second.
int SlimeSheet::SettleSteps(const FrameInput& in) const {
  if (in.settleSeconds <= 0 || untouchedSeconds_ < in.settleSeconds || isResettingPhysics || in.resetKeyHeld) return 0;
  const int ramp = 1 + static_cast<int>((untouchedSeconds_ - in.settleSeconds) * kSettleRampPerSecond);
  return std::min(ramp, kSettleStepsMax);
}

// Below the tolerance the springs still creep the sheet toward their balance, too slowly to see
// for minutes, and every frame would be stepped and drawn for it: the sheet stops where it is.
void SlimeSheet::FollowRest(const FrameInput& in, bool stirred, int steps) {
  if (in.restMotion <= 0 || stirred) {
    restFrames_ = -1;
    return;
  }
  if (restFrames_ < 0 || restProbe_.size() != newPos->size()) {
    restProbe_ = *newPos;
    restFrames_ = 0;
    return;
  }
  if ((restFrames_ += steps) < kRestWindow) return;
  const float tol = in.restMotion;
  const Vector3* p = newPos->data();
  bool still = true;
  for (size_t i = 0; i < restProbe_.size() && still; ++i) {
    const Vector3 d = p[i] - restProbe_[i];
    still = std::fabs(d.x) < tol && std::fabs(d.y) < tol && std::fabs(d.z) < tol;  // a NaN counts as moving
  }
  if (still) {
    for (VectorData& v : VectorDataSet) v.velocity = Vector3::zero();
    atRest_ = true;
    restTuning_ = RestTuning();
  }
  restProbe_ = *newPos;
  restFrames_ = 0;
}

void SlimeSheet::ApplyResetBoost(bool resetKeyHeld) {
  if (!isResettingPhysics && !resetKeyHeld) return;
  currentPhysicsSpeed = 1;
  targetSlimeMoveAudioVol = 0.4f;
}

void SlimeSheet::ResetFrameFlags() {
  for (VectorData& v : VectorDataSet) {
    if (!v.isBubble) {
      // The old state has to be saved before isCurFixed is cleared below; bubbles skip both lines
      // and keep their flags.
      v.isLastFixed = v.isCurrentlyFixed();
      v.isCurFixed = false;
    }
    v.isFlipped = false;
  }
}

void SlimeSheet::UpdateMovementVolume(SoundCue& move) const {
  const float v = move.volume, t = targetSlimeMoveAudioVol;
  // k is the share of the gap that remains after one call: rising from 0 toward 0.4, the first
  // result is 0.4 - 0.4 * 0.8 = 0.08.
  const float k = v >= t ? MovementAudioDecayTime : 0.8f;
  move.volume = t + (v - t) * k;
}

void SlimeSheet::UpdatePhysicsSpeed(float deltaTime) {
  const float f = LerpTimeFactor(0.8f, -1.0f, deltaTime);
  // Only the distance from SpeedOfPhysics is scaled: with f at 0.5, a speed 0.4 above it ends 0.2
  // above.
  currentPhysicsSpeed = SpeedOfPhysics + (currentPhysicsSpeed - SpeedOfPhysics) * f;
}

}  // namespace gx
