/*
 * Copies tuning values from the slime's sheet and its movement sounds into a plain value, and
 * writes them back later. Take has to run before the first borrowed change, or GiveBack restores
 * the changed values.
 */
#include "game/create/BorrowedSettings.h"

#include "engine/audio/AudioSource.h"

namespace gx {

// The list fills the struct by position, so its order must match the field declarations: two
// swapped floats would still compile. The sheet must exist; a missing sound leaves its pitch at 1.
BorrowedSettings BorrowedSettings::Take(const SlimePhysics& s) {
  const SlimeSheet& k = *s.sheet;
  BorrowedSettings b{k.RelativeMovementFactor,   k.SpeedOfPhysics,    k.Tightness,
                     k.TouchPressStrength,       k.LevelOfRefraction, k.FixParticleAtTouchPoint,
                     k.look.OverrideMaterialHue, k.look.MaterialHue};
  if (s.audioSlimeMove) b.pitchMove = s.audioSlimeMove->pitch;
  if (s.audioSlimeStart) b.pitchStart = s.audioSlimeStart->pitch;
  if (s.audioSlimeStop) b.pitchStop = s.audioSlimeStop->pitch;
  return b;
}

// Writes to the sheet the slime has now, and changes nothing in the snapshot, so it can be
// repeated.
void BorrowedSettings::GiveBack(SlimePhysics& s) const {
  SlimeSheet& k = *s.sheet;
  k.RelativeMovementFactor = RelativeMovementFactor;
  k.SpeedOfPhysics = SpeedOfPhysics;
  k.Tightness = Tightness;
  k.TouchPressStrength = TouchPressStrength;
  k.LevelOfRefraction = LevelOfRefraction;
  k.FixParticleAtTouchPoint = FixParticleAtTouchPoint;
  k.look.OverrideMaterialHue = OverrideMaterialHue;
  k.look.MaterialHue = MaterialHue;
  if (s.audioSlimeMove) s.audioSlimeMove->pitch = pitchMove;
  if (s.audioSlimeStart) s.audioSlimeStart->pitch = pitchStart;
  if (s.audioSlimeStop) s.audioSlimeStop->pitch = pitchStop;
}

}  // namespace gx
