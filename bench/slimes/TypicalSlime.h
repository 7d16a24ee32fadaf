// The slime the throughput figures and the tests use: a capture with two decoration materials, one main
// material and three sounds, all sharing one version array. The interop peer builds the same one.
#pragma once

#include <string>

#include "game/slimes/SlimeProperties.h"

namespace gx::bench {

// The seed reaches smoothness, metallic amount, the emission flag and the red of the emissive
// colour; the name also forms the albedo and normal texture names. The rest is the same in every
// material.
inline MaterialProperties TypicalMaterial(const std::string& name, float seed) {
  MaterialProperties m;
  m.MaterialPropertyVersion = std::array<uint8_t, 3>{1, 4, 0};
  m.Smoothness = 0.5f + seed;
  m.SmoothnessMetallic = 0.25f;
  m.MetallicAmount = seed;
  m.NormalMapScale = 1.5f;
  m.DetailNormalMapScale = -0.75f;
  m.HeightMapAmount = 0.02f;
  m.AOAmount = 1.0f / 3.0f;
  // Of the three materials in TypicalSlime, StarSilver with 0.7 turns this on, while 0.2 and 0.1
  // leave it off, so one slime carries both values.
  m.EmissionExists = seed > 0.5f;
  m.NameOfMaterial = name;
  m.PrimaryTextureAlbedo = name + "_albedo";
  m.NormalTexture = name + "_normal";
  // UTF-8 written as escapes: 14 bytes for 10 characters, so a length counted in characters
  // differs from one counted in bytes.
  m.MetallicTexture = "Metal \xc3\xa9\xc3\xa8 \xe6\xbb\x91";
  m.Color = {0.1f, 0.2f, 0.3f, 1};
  m.EmissiveColor = {seed, 0, 1e-30f, 0.5f};
  m.TextureOffset = {0.5f, -0.25f, 0};
  m.TextureScale = {2, 2, 0};
  return m;
}

// The seed changes Stickiness alone; the materials get fixed seeds of their own. Slimes with
// different seeds therefore have the same strings and array lengths.
inline SlimeProperties TypicalSlime(float seed) {
  // Goes to the slime and its three sounds. TypicalMaterial sets the same three numbers itself, so
  // change both together.
  const nrbf::VersionTriple v = std::array<uint8_t, 3>{1, 4, 0};
  SlimeProperties s;
  s.UniqueFileCode = "zumbly_code1";
  s.DecorationObj = "Star";
  s.PropertiesVersion = v;
  s.DecorationCount = 40;
  s.TextureHue = -1;
  s.LevelOfRefraction = 0.3f;
  s.VelocityDecay = 0.98f;
  s.FactorOfStretching = 0.8f;
  s.FactorOfRigidity = 1.1f;
  s.SpeedOfMovement = 0.35f;
  s.Stickiness = 0.1f + seed;
  s.RelativeMovementConstraint = 0.1f;
  s.FingerPressForce = 0.5f;
  s.DecorationScale = 0.6f;
  s.IntensityOfLight = 1.2f;
  s.DragSoundDecayTime = 0.8f;
  s.FreqOfBubble = 0.4f;
  s.FingerStrength = 0.9f;
  s.FingerRadius = 0.9f;
  s.HasLightingInfo = true;
  s.StartingSoundIsPlaying = true;
  s.AllowDecObjRotation = true;
  s.InitialForceApplication = true;
  s.isFixedDuringDrag = false;
  s.BubbleIsSticky = true;
  // Creates the empty array that the two push_back calls need.
  s.DecorationMaterials.emplace();
  s.DecorationMaterials->push_back(TypicalMaterial("StarGold", 0.2f));
  s.DecorationMaterials->push_back(TypicalMaterial("StarSilver", 0.7f));
  s.MaterialPrimary = TypicalMaterial("Goo", 0.1f);
  s.ColorOfLight = {1, 0.95f, 0.9f, 1};
  s.UniverseLightColor = {0.2f, 0.2f, 0.25f, 1};
  s.LightPosition = {0, 3, -4};
  s.LightRotation = {0.1f, 0.2f, 0.3f, 0.9f};
  s.MovingSoundSrc = SoundProperties{v, "move_goo", 1};
  s.StartingSoundSrc = SoundProperties{v, "start_goo", 1.1f};
  s.StoppingSoundSrc = SoundProperties{v, "stop_goo", 0.9f};
  s.reverseTriFixLevel = ReverseTriFixLevel::Med;
  s.blinkMetallic = true;
  s.blinkEmissiveColor = {0, 1, 0, 1};
  return s;
}

// Many slimes in one stream, as the peer's SlimeCollection.
struct SlimeCollection {
  nrbf::RecordArray<SlimeProperties> Slimes;
  static constexpr std::string_view ClassName = "SlimeCollection";
  static constexpr bool IsValueType = false;
  // Self is deduced, so one field list can serve const and mutable objects; the visitor decides
  // what happens to each name and value.
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("Slimes", s.Slimes);
  }
};

// The array is created before the loop, so n = 0 gives an empty array rather than none. Slime 5
// gets seed 0.005 and thus Stickiness 0.105.
inline SlimeCollection TypicalCollection(int n) {
  SlimeCollection c;
  c.Slimes.emplace();
  for (int i = 0; i < n; ++i) c.Slimes->push_back(TypicalSlime(float(i) * 0.001f));
  return c;
}

}  // namespace gx::bench
