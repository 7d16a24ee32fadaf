// Slime records for tests: a typical capture and a few variations.
#pragma once

#include "game/slimes/SlimeProperties.h"

namespace gx::test {

// Builds a full slime record by nesting: SampleSlime sets the plain fields, takes its materials
// from SampleMaterial and its three sounds from SampleSound. The seed reaches Stickiness and the
// primary material, so two seeds give unequal records, while the decoration materials keep fixed
// seeds. The result is returned by value, so a test can alter its copy freely.
inline MaterialProperties SampleMaterial(std::string name, float seed) {
  MaterialProperties m;
  m.MaterialPropertyVersion = std::array<uint8_t, 3>{1, 4, 0};
  m.Smoothness = 0.5f + seed;
  m.SmoothnessMetallic = 0.25f;
  m.MetallicAmount = seed;
  m.NormalMapScale = 1.5f;
  m.DetailNormalMapScale = -0.75f;
  m.HeightMapAmount = 0.02f;
  m.AOAmount = 1.0f / 3.0f;
  // Exactly 0.5 still gives false. Of the decoration materials, StarGold (0.2) has no emission and
  // StarSilver (0.7) has it.
  m.EmissionExists = seed > 0.5f;
  m.NameOfMaterial = name;
  m.PrimaryTextureAlbedo = name + "_albedo";
  m.NormalTexture = name + "_normal";
  m.MetallicTexture = "Metal \xc3\xa9";
  m.Color = {0.1f, 0.2f, 0.3f, 1};
  m.EmissiveColor = {seed, 0, 1e-30f, 0.5f};
  m.TextureOffset = {0.5f, -0.25f, 0};
  m.TextureScale = {2, 2, 0};
  return m;
}

inline SoundProperties SampleSound(std::string clip, float pitch) {
  return {std::array<uint8_t, 3>{1, 4, 0}, std::move(clip), pitch};
}

inline SlimeProperties SampleSlime(float seed = 0.25f) {
  SlimeProperties s;
  s.UniqueFileCode = "zumbly_code1";
  s.DecorationObj = "Star";
  s.PropertiesVersion = std::array<uint8_t, 3>{1, 4, 0};
  s.DecorationCount = 40;
  s.TextureHue = -1;
  s.LevelOfRefraction = 0.3f;
  s.VelocityDecay = 0.98f;
  s.Stickiness = 0.1f + seed;
  s.DecorationScale = 0.6f;
  s.FreqOfBubble = 0.4f;
  s.HasLightingInfo = true;
  s.AllowDecObjRotation = true;
  // The list is optional, so it must exist before the pushes reach through it.
  s.DecorationMaterials.emplace();
  s.DecorationMaterials->push_back(SampleMaterial("StarGold", 0.2f));
  // An empty slot between two filled ones: the list has three entries, and index 1 holds no
  // material.
  s.DecorationMaterials->push_back(std::nullopt);
  s.DecorationMaterials->push_back(SampleMaterial("StarSilver", 0.7f));
  s.MaterialPrimary = SampleMaterial("Goo", seed);
  s.ColorOfLight = {1, 0.95f, 0.9f, 1};
  s.LightPosition = {0, 3, -4};
  s.LightRotation = {0.1f, 0.2f, 0.3f, 0.9f};
  s.MovingSoundSrc = SampleSound("move_goo", 1);
  s.StartingSoundSrc = SampleSound("start_goo", 1.1f);
  s.StoppingSoundSrc = SampleSound("stop_goo", 0.9f);
  s.reverseTriFixLevel = ReverseTriFixLevel::Med;
  s.blinkMetallic = true;
  s.blinkEmissiveColor = {0, 1, 0, 1};
  return s;
}

}  // namespace gx::test
