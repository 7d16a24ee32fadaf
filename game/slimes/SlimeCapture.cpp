/*
 * Copies the live slime's state into a fresh record that a save can write. CaptureSlimeProperties
 * reads the sheet for settings and look, then the component for sounds, light, materials and
 * decorations, using the two smaller capture functions for each material and sound. The live
 * objects are only read. Parts the slime lacks keep the defaults of a new record or become empty
 * names.
 */
#include "game/slimes/SlimeCapture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

namespace {

// An unset slot gives an empty name, which LoadTexture in turn answers with no texture.
std::string TextureName(const Material& m, const std::string& slot) {
  auto t = m.GetTexture(slot);
  return t ? t->name : std::string();
}

// When the shader has no such property, `out` keeps the record's default instead of a made-up
// reading.
void ReadFloat(const Material& m, const std::string& name, float& out) {
  if (m.HasProperty(name)) out = m.GetFloat(name);
}

}  // namespace

MaterialProperties CaptureMaterialProperties(const Material* mat) {
  MaterialProperties p;
  // Set before the null test, so even a record made from no material carries its version.
  p.MaterialPropertyVersion = SlimeStorage::currentVersion;
  if (!mat) return p;
  // Applying a record finds the packaged material by this name and writes the values below over a
  // copy of it.
  p.NameOfMaterial = Utilities::CleanObjName(mat->name);
  if (mat->HasProperty("_Color")) p.Color = mat->color();
  p.PrimaryTextureAlbedo = TextureName(*mat, "_MainTex");
  p.NormalTexture = TextureName(*mat, "_BumpMap");
  p.DetailTextureAlbedo = TextureName(*mat, "_DetailAlbedoMap");
  p.MetallicTexture = TextureName(*mat, "_MetallicGlossMap");
  p.AmbientOcclusionTexture = TextureName(*mat, "_OcclusionMap");
  p.HeightTexture = TextureName(*mat, "_ParallaxMap");
  p.DetailNormalTexture = TextureName(*mat, "_DetailNormalMap");
  ReadFloat(*mat, "_Metallic", p.MetallicAmount);
  ReadFloat(*mat, "_GlossMapScale", p.Smoothness);
  ReadFloat(*mat, "_Glossiness", p.SmoothnessMetallic);
  ReadFloat(*mat, "_BumpScale", p.NormalMapScale);
  ReadFloat(*mat, "_DetailNormalMapScale", p.DetailNormalMapScale);
  ReadFloat(*mat, "_Parallax", p.HeightMapAmount);
  ReadFloat(*mat, "_OcclusionStrength", p.AOAmount);
  // Offset and scale have two parts while the record's fields take three, so z is stored as 0.
  const Vector2 offset = mat->mainTextureOffset(), scale = mat->mainTextureScale();
  p.TextureOffset = {offset.x, offset.y, 0};
  p.TextureScale = {scale.x, scale.y, 0};
  // The keyword and the colour are stored separately, so an emission colour is recorded even while
  // emission is switched off.
  p.EmissionExists = mat->IsKeywordEnabled("_EMISSION");
  if (mat->HasProperty("_EmissionColor")) p.EmissiveColor = mat->GetColor("_EmissionColor");
  return p;
}

SoundProperties CaptureSoundProperties(const AudioSource* source) {
  SoundProperties p;
  p.SoundPropertyVersion = SlimeStorage::currentVersion;
  if (!source) return p;
  // A source without a clip still has its pitch recorded, under an empty clip name.
  p.ClipIdentifier = source->clip ? source->clip->name : std::string();
  p.PitchToSet = source->pitch;
  return p;
}

// The slime must already have its sheet, which is dereferenced without a test. Many fields have
// other names in the record than on the sheet, so a new setting needs its pair added here by hand,
// and in the code that applies records.
SlimeProperties CaptureSlimeProperties(const SlimePhysics& slime) {
  const SlimeSheet& s = *slime.sheet;
  SlimeProperties r;
  r.UniqueFileCode = SlimeStorage::UFileCode;
  r.PropertiesVersion = SlimeStorage::currentVersion;
  r.UniverseLightColor = s.look.AmbientLightingColor;
  r.OverrideTextureHue = s.look.OverrideMaterialHue;
  r.TextureHue = s.look.MaterialHue;
  r.InitialForceApplication = s.ForcesOnInitiatingSlime;
  r.LevelOfRefraction = s.LevelOfRefraction;
  r.VelocityDecay = s.velocityDecayFactor;
  r.FactorOfStretching = s.Stretchiness;
  r.FactorOfRigidity = s.Tightness;
  r.SpeedOfMovement = s.SpeedOfPhysics;
  r.Stickiness = s.Stickiness;
  r.RelativeMovementConstraint = s.RelativeMovementFactor;
  r.isFixedDuringDrag = s.FixParticleAtTouchPoint;
  r.reverseTriFixLevel = s.reverseTriFixLevel;
  r.FingerPressForce = s.TouchPressStrength;
  r.FingerRadius = s.TouchRadius;
  r.FingerStrength = s.TouchPower;
  r.BubbleIsSticky = s.PersistentBubbles;
  r.FreqOfBubble = s.BubbleFrequency;

  // Each source may be null; its record then holds only the version.
  r.MovingSoundSrc = CaptureSoundProperties(slime.audioSlimeMove);
  r.StartingSoundSrc = CaptureSoundProperties(slime.audioSlimeStart);
  r.StoppingSoundSrc = CaptureSoundProperties(slime.audioSlimeStop);
  r.DragSoundDecayTime = s.MovementAudioDecayTime;
  r.StartingSoundIsPlaying = s.StartAudioPlaying;

  // Without a light, all the light fields, HasLightingInfo included, stay as a new record has
  // them.
  if (const Light* light = slime.SlimeLight.get()) {
    r.IntensityOfLight = light->intensity;
    r.ColorOfLight = light->color;
    // Position and rotation are local, relative to the light's parent, so they have to be applied
    // as local values too.
    const Vector3 p = light->transform()->localPosition;
    r.LightPosition = {p.x, p.y, p.z};
    r.LightRotation = light->transform()->localRotation;
    r.HasLightingInfo = true;
  }

  // The first material is the primary and the second, if there is one, the secondary; further ones
  // are not recorded. With no renderer or an empty list the primary holds just its version.
  if (const MeshRenderer* renderer = slime.renderer()) {
    const auto& mats = renderer->sharedMaterials;
    r.MaterialPrimary = CaptureMaterialProperties(mats.empty() ? nullptr : mats[0].get());
    if (mats.size() > 1) r.MaterialSecondary = CaptureMaterialProperties(mats[1].get());
  } else {
    r.MaterialPrimary = CaptureMaterialProperties(nullptr);
  }

  r.DecorationObj = slime.DecorationObjs ? Utilities::CleanObjName(slime.DecorationObjs->name) : std::string();
  // The record's list is created only when there is something to put in it, so no list and an
  // empty list are saved alike. A null entry still adds a version-only record, which keeps the
  // later materials at their positions.
  if (slime.DecorationMaterials && !slime.DecorationMaterials->empty()) {
    r.DecorationMaterials.emplace();
    for (const auto& m : *slime.DecorationMaterials)
      r.DecorationMaterials->push_back(CaptureMaterialProperties(m.get()));
  }

  r.DecorationCount = slime.DecorationCount;
  r.AllowDecObjRotation = slime.Allow3DRotationOfDecoration;
  r.DecorationScale = slime.DecorationSize;
  // The blinking settings come from the sheet's look: the _M values belong to the metallic blink
  // and the _E values to the emissive one, each with its own floor, ceiling and rate.
  r.blinkMetallic = s.look.BlinkMetallicMap;
  r.blinkEmissive = s.look.BlinkEmissiveMap;
  r.blinkEmissiveColor = s.look.GlowEmissionColor;
  r.Blinkfloor_M = s.look.Blinkfloor_M;
  r.Blinkceiling_M = s.look.Blinkceiling_M;
  r.metallicBlinkRate = s.look.metallicBlinkRate;
  r.Blinkfloor_E = s.look.Blinkfloor_E;
  r.Blinkceiling_E = s.look.Blinkceiling_E;
  r.emissiveBlinkRate = s.look.emissiveBlinkRate;
  return r;
}

}  // namespace gx
