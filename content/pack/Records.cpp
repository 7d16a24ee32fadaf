/*
 * Translates catalogue recipes into the game's slime records and writes each as a file under
 * Data/. ToRecord fills one record field by field, using ToMaterial for each surface and ToSound
 * for each clip. Values the recipe does not hold, such as the finger settings, come from
 * constants. Nothing is checked or clamped on the way, so a recipe's special values reach the
 * record as they are.
 */
#include "content/pack/Records.h"

#include "content/catalogue/Catalogue.h"
#include "game/slimes/SlimeFile.h"
#include "game/slimes/SlimeStorage.h"

namespace gx::content {

namespace {

// The values applying a record fixes anyway (the physics of every slime feel the same); stored as
// the game itself would capture them.
constexpr float FingerPress = 0.5f, FingerReach = 0.9f, FingerPower = 0.9f, DragLimit = 0.1f;

// The names cross over here: the recipe's `smoothness` goes to Smoothness, but its `glossiness`
// goes to SmoothnessMetallic. Empty texture names are copied too and mean no texture.
MaterialProperties ToMaterial(const MaterialLook& m) {
  MaterialProperties p;
  p.MaterialPropertyVersion = SlimeStorage::currentVersion;
  p.Smoothness = m.smoothness;
  p.SmoothnessMetallic = m.glossiness;
  p.MetallicAmount = m.metallic;
  p.NormalMapScale = m.normalScale;
  p.DetailNormalMapScale = m.detailNormalScale;
  p.HeightMapAmount = m.parallax;
  p.AOAmount = m.occlusionStrength;
  p.EmissionExists = m.emissionOn;
  p.NameOfMaterial = m.material;
  p.PrimaryTextureAlbedo = m.albedo;
  p.NormalTexture = m.normal;
  p.DetailNormalTexture = m.detailNormal;
  p.AmbientOcclusionTexture = m.occlusion;
  p.HeightTexture = m.height;
  p.DetailTextureAlbedo = m.detailAlbedo;
  p.MetallicTexture = m.metallicMap;
  p.Color = m.color;
  p.EmissiveColor = m.emission;
  // Offset and tiling have two components, so the third is stored as zero.
  p.TextureOffset = SerializableVector3(m.offset.x, m.offset.y, 0);
  p.TextureScale = SerializableVector3(m.tiling.x, m.tiling.y, 0);
  return p;
}

SoundProperties ToSound(const std::string& clip, float pitch) {
  SoundProperties s;
  s.SoundPropertyVersion = SlimeStorage::currentVersion;
  s.ClipIdentifier = clip;
  s.PitchToSet = pitch;
  return s;
}

}  // namespace

SlimeProperties ToRecord(const SlimeRecipe& r) {
  SlimeProperties p;
  p.UniqueFileCode = std::string(SlimeStorage::UFileCode);
  p.PropertiesVersion = SlimeStorage::currentVersion;
  p.DecorationObj = r.decoration;
  p.DecorationCount = r.decorationCount;
  // A hue of -1, the texture's own, is passed on unchanged.
  p.TextureHue = r.hue;
  p.LevelOfRefraction = r.refraction;
  p.VelocityDecay = r.velocityDecay;
  p.FactorOfStretching = r.stretching;
  p.FactorOfRigidity = r.rigidity;
  p.SpeedOfMovement = r.speed;
  p.Stickiness = 0;
  // This limit and the three finger values are the same in every record; changing them in a recipe
  // is not possible.
  p.RelativeMovementConstraint = DragLimit;
  p.FingerPressForce = FingerPress;
  p.DecorationScale = r.decorationScale;
  p.IntensityOfLight = r.lightIntensity;
  p.DragSoundDecayTime = r.dragSoundDecay;
  p.FreqOfBubble = r.bubbles;
  p.FingerStrength = FingerPower;
  p.FingerRadius = FingerReach;
  p.HasLightingInfo = true;
  p.StartingSoundIsPlaying = r.startSound;
  p.OverrideTextureHue = r.overrideHue;
  p.AllowDecObjRotation = r.decorationRotate;
  p.InitialForceApplication = r.initialKicks;
  p.isFixedDuringDrag = true;
  p.BubbleIsSticky = r.stickyBubbles;
  // Without decoration materials the field keeps its default instead of receiving an empty list.
  // Otherwise the order of the recipe is kept, and each entry is wrapped in an optional that is
  // always filled here.
  if (!r.decorationMaterials.empty()) {
    std::vector<std::optional<MaterialProperties>> materials;
    for (const MaterialLook& m : r.decorationMaterials) materials.emplace_back(ToMaterial(m));
    p.DecorationMaterials = std::move(materials);
  }
  p.MaterialPrimary = ToMaterial(r.primary);
  // Stays at its default for a slime with a single material.
  if (r.secondary) p.MaterialSecondary = ToMaterial(*r.secondary);
  p.ColorOfLight = r.lightColor;
  p.UniverseLightColor = r.ambient;
  p.LightPosition = SerializableVector3(r.lightPosition.x, r.lightPosition.y, r.lightPosition.z);
  // The identity rotation: the recipe gives the light a position but no direction.
  p.LightRotation = SerializableQuaternion(0, 0, 0, 1);
  // The three clips share one family and one pitch: "Goo" gives GooMove, GooStart and GooStop. The
  // start clip is named even when `startSound` is false, since that flag is stored separately.
  p.MovingSoundSrc = ToSound(r.sound + "Move", r.pitch);
  p.StartingSoundSrc = ToSound(r.sound + "Start", r.pitch);
  p.StoppingSoundSrc = ToSound(r.sound + "Stop", r.pitch);
  p.reverseTriFixLevel = ReverseTriFixLevel::None;
  // The floor, ceiling and rate of both pulses are stored even when the pulse is off; only the
  // flag tells.
  p.blinkMetallic = r.blinkMetallic.on;
  p.Blinkfloor_M = r.blinkMetallic.floor;
  p.Blinkceiling_M = r.blinkMetallic.ceiling;
  p.metallicBlinkRate = r.blinkMetallic.rate;
  p.blinkEmissive = r.blinkEmissive.on;
  p.blinkEmissiveColor = r.blinkEmissiveColor;
  p.Blinkfloor_E = r.blinkEmissive.floor;
  p.Blinkceiling_E = r.blinkEmissive.ceiling;
  p.emissiveBlinkRate = r.blinkEmissive.rate;
  return p;
}

bool WriteSlimeRecords(Package& pkg) {
  bool ok = true;
  // The recipe name becomes the file name unchanged, including a leading ']' or ')'. A failed
  // write does not stop the remaining records.
  for (const SlimeRecipe& r : AllSlimeRecords())
    ok = pkg.Write("Data/" + r.name + ".slimedat", EncodeSlimeFile(ToRecord(r), SlimeStorage::currentVersion)) && ok;
  return ok;
}

}  // namespace gx::content
