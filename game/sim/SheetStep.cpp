// The frame step's order, the reset boost, the per-frame flags, the physics speed and the
// movement-sound volume.
#include <cmath>

#include "game/common/Utilities.h"
#include "game/sim/SlimeSheet.h"

namespace gx {

StepReport SlimeSheet::Step(const FrameInput& in, SimHooks& hooks, SlimeSounds& sounds) {
  StepReport report;
  look.BlinkStep(in.frame, in.time, hooks);
  // Cleared before ApplyResetBoost, which may raise it to 0.4 for this step.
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
  MakeBubbles(hooks, sounds.bubble);
  // Relax works on the advanced positions and the physicsStrength that Integrate leaves behind, so
  // these two can't trade places.
  report.velocityTotal = Integrate();
  Relax();
  if (in.coinOfferActive || in.frame % 3 == 0) hooks.CalculateCoins(report.velocityTotal);
  if (look.HueFollowUp()) {
    report.textureChanged = true;
    hooks.UploadTexture(look.ReusablePixels);
  }
  hooks.FollowSurface();
  report.uvsChanged = RecalculateNormals();
  hooks.WriteMesh(report.uvsChanged);
  UpdateMovementVolume(sounds.move);
  // Comes after Integrate, so a boosted speed takes full effect for this step before it eases
  // back.
  UpdatePhysicsSpeed(in.deltaTime);
  return report;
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
