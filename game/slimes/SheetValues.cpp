/*
 * Copies a record's settings to the sheet and its look, with the fixed physics values set midway.
 * Apart from a zero decay time, values are taken as they come.
 */
#include "game/slimes/SheetValues.h"

#include "game/sim/SlimeSheet.h"

namespace gx {

void ApplySheetValues(const SlimeProperties& r, SlimeSheet& s) {
  s.look.AmbientLightingColor = r.UniverseLightColor;
  s.look.OverrideMaterialHue = r.OverrideTextureHue;
  s.look.MaterialHue = r.TextureHue;
  s.ForcesOnInitiatingSlime = r.InitialForceApplication;
  s.LevelOfRefraction = r.LevelOfRefraction;
  s.FixParticleAtTouchPoint = r.isFixedDuringDrag;
  s.PersistentBubbles = r.BubbleIsSticky;
  s.BubbleFrequency = r.FreqOfBubble;

  // Record values assigned below this call would win over anything it sets to the same field.
  s.ApplyFixedPhysicsValues();

  s.look.BlinkMetallicMap = r.blinkMetallic;
  s.look.BlinkEmissiveMap = r.blinkEmissive;
  s.look.GlowEmissionColor = r.blinkEmissiveColor;
  s.look.Blinkfloor_M = r.Blinkfloor_M;
  s.look.Blinkceiling_M = r.Blinkceiling_M;
  s.look.metallicBlinkRate = r.metallicBlinkRate;
  s.look.Blinkfloor_E = r.Blinkfloor_E;
  s.look.Blinkceiling_E = r.Blinkceiling_E;
  s.look.emissiveBlinkRate = r.emissiveBlinkRate;
  // Exactly 0 selects 0.8; any other value, such as 0.3, is used as recorded.
  s.MovementAudioDecayTime = r.DragSoundDecayTime == 0 ? 0.8f : r.DragSoundDecayTime;
  s.StartAudioPlaying = r.StartingSoundIsPlaying;
}

}  // namespace gx
