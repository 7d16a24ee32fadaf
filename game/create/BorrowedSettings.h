// What the creation flow borrows from the slime while it runs: the physics and finger tuning, the
// refraction and hue of the look, and the pitches of the three movement sounds. A snapshot is taken
// before borrowing and put back on every way out.
#pragma once

#include "game/sim/SlimePhysics.h"

namespace gx {

struct BorrowedSettings {
  float RelativeMovementFactor = 0, SpeedOfPhysics = 0, Tightness = 0, TouchPressStrength = 0, LevelOfRefraction = 0;
  bool FixParticleAtTouchPoint = false;
  bool OverrideMaterialHue = false;
  float MaterialHue = 0;
  float pitchMove = 1, pitchStart = 1, pitchStop = 1;

  static BorrowedSettings Take(const SlimePhysics& s);
  void GiveBack(SlimePhysics& s) const;
  bool operator==(const BorrowedSettings&) const = default;
};

}  // namespace gx
