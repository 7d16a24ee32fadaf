// One rendering material of a slime or of its decorations: the packaged material's name and the
// parameter values that override it. Texture fields hold texture names; empty means no texture.
#pragma once

#include <string>
#include <string_view>

#include "game/codec/NrbfTypes.h"
#include "game/slimes/SerializableColor.h"
#include "game/slimes/SerializableVector3.h"

namespace gx {

struct MaterialProperties {
  // Stamped with the current version on capture; SetMaterialProperties does not read it.
  nrbf::VersionTriple MaterialPropertyVersion;
  // Goes to _Shininess and _GlossMapScale, while SmoothnessMetallic goes to _Glossiness.
  float Smoothness = 0;
  float SmoothnessMetallic = 0;
  float MetallicAmount = 0;
  float NormalMapScale = 0;
  float DetailNormalMapScale = 0;
  float HeightMapAmount = 0;
  float AOAmount = 0;
  // Switches the _EMISSION keyword; EmissiveColor is written to the material whether or not this
  // is set.
  bool EmissionExists = false;
  std::string NameOfMaterial;  // empty: no material
  std::string PrimaryTextureAlbedo;
  std::string NormalTexture;
  std::string DetailNormalTexture;
  std::string AmbientOcclusionTexture;
  std::string HeightTexture;
  std::string DetailTextureAlbedo;
  std::string MetallicTexture;
  SerializableColor Color;
  SerializableColor EmissiveColor;
  // Offset and scale use x and y alone; capture stores their z as 0.
  SerializableVector3 TextureOffset;
  SerializableVector3 TextureScale;

  // RecordChecks recognises a record by this member and then descends into it, so it must stay
  // even where the name is not needed.
  static constexpr std::string_view ClassName = "MaterialProperties";
  static constexpr bool IsValueType = false;
  // Hands each member to v under its stored name. Self may be const: the float check walks a const
  // fresh record and then the real one, and relies on both walks meeting the floats in the same
  // order.
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("MaterialPropertyVersion", s.MaterialPropertyVersion);
    v("Smoothness", s.Smoothness);
    v("SmoothnessMetallic", s.SmoothnessMetallic);
    v("MetallicAmount", s.MetallicAmount);
    v("NormalMapScale", s.NormalMapScale);
    v("DetailNormalMapScale", s.DetailNormalMapScale);
    v("HeightMapAmount", s.HeightMapAmount);
    v("AOAmount", s.AOAmount);
    v("EmissionExists", s.EmissionExists);
    v("NameOfMaterial", s.NameOfMaterial);
    v("PrimaryTextureAlbedo", s.PrimaryTextureAlbedo);
    v("NormalTexture", s.NormalTexture);
    v("DetailNormalTexture", s.DetailNormalTexture);
    v("AmbientOcclusionTexture", s.AmbientOcclusionTexture);
    v("HeightTexture", s.HeightTexture);
    v("DetailTextureAlbedo", s.DetailTextureAlbedo);
    v("MetallicTexture", s.MetallicTexture);
    v("Color", s.Color);
    v("EmissiveColor", s.EmissiveColor);
    v("TextureOffset", s.TextureOffset);
    v("TextureScale", s.TextureScale);
  }
  // Compares member by member, so a NaN in a float makes a record unequal even to itself.
  bool operator==(const MaterialProperties&) const = default;
};

}  // namespace gx
