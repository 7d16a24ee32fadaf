/*
 * Builds looks and slime recipes from their default values, setting only the fields that differ.
 * Some functions start a look, while Glowing and Metal take one by value and return the changed
 * copy, so calls nest: Metal(Textured("Gold"), 0.9f, 0.85f) picks the texture first and then makes
 * it metal. The result goes into Slime as the primary material, and WithDecorations can add pieces
 * to that recipe.
 */
#include "content/catalogue/Looks.h"

namespace gx::content {

MaterialLook Jelly(Color color) {
  MaterialLook m;
  m.albedo = "Jelly";
  m.normal = "Bumps_Normal";
  m.detailNormal = "Grain_Normal";
  m.color = color;
  return m;
}

MaterialLook Textured(const std::string& albedo, float tiling) {
  MaterialLook m;
  m.albedo = albedo;
  m.normal = "Bumps_Normal";
  m.tiling = {tiling, tiling};
  return m;
}

MaterialLook ClearLook(Color color) {
  MaterialLook m;
  m.material = "SlimeClear";
  m.albedo = "Clear";
  m.normal = "Dimples_Normal";
  m.occlusion = "Dimples_Occlusion";
  m.occlusionStrength = 0.4f;
  m.normalScale = 0.5f;
  m.color = color;
  m.smoothness = 0.97f;
  m.glossiness = 0.95f;
  return m;
}

MaterialLook Glowing(MaterialLook look, Color emission) {
  look.material = "SlimeGlow";
  look.emissionOn = true;
  look.emission = emission;
  return look;
}

MaterialLook Metal(MaterialLook look, float metallic, float glossiness) {
  // Replaces the material name, so if Glowing and Metal are nested the outer call decides it,
  // while the emission fields set by Glowing stay.
  look.material = "SlimeMetal";
  look.metallic = metallic;
  look.glossiness = glossiness;
  return look;
}

MaterialLook SparkleOverlay(Color tint, float tiling) {
  MaterialLook m;
  m.material = "Sparkle";
  m.albedo = "Sparkles";
  m.color = tint;
  m.tiling = {tiling, tiling};
  m.normalScale = 0;
  m.detailNormalScale = 0;
  return m;
}

MaterialLook Piece(Color color, float metallic, float glossiness) {
  MaterialLook m;
  m.material = "Decoration";
  m.color = color;
  m.metallic = metallic;
  m.glossiness = glossiness;
  // One argument drives both values, so a piece made with 0.3 is dull in both.
  m.smoothness = glossiness;
  m.normalScale = 0;
  m.detailNormalScale = 0;
  return m;
}

SlimeRecipe Slime(std::string name, MaterialLook primary, std::string sound) {
  SlimeRecipe r;
  r.name = std::move(name);
  r.primary = std::move(primary);
  r.sound = std::move(sound);
  return r;
}

SlimeRecipe WithDecorations(SlimeRecipe r, std::string prefab, int count, float scale,
                            std::vector<MaterialLook> materials) {
  r.decoration = std::move(prefab);
  r.decorationCount = count;
  r.decorationScale = scale;
  r.decorationMaterials = std::move(materials);
  return r;
}

}  // namespace gx::content
