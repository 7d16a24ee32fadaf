// Shorthands for the catalogue's materials: a glossy jelly of a colour, a textured slime, glow,
// metal and clear variants, and decoration piece materials.
#pragma once

#include <string>

#include "content/image/Maps.h"
#include "content/look/SlimeRecipe.h"

namespace gx::content {

// A glossy jelly on the light "Jelly" texture, tinted `color`, with the soft bump normal map.
MaterialLook Jelly(Color color);
// A slime showing `albedo` as it is (white tint), with soft bumps.
MaterialLook Textured(const std::string& albedo, float tiling = 1.0f);
// See-through and very glossy, with bubble dimples.
MaterialLook ClearLook(Color color);
MaterialLook Glowing(MaterialLook look, Color emission);
MaterialLook Metal(MaterialLook look, float metallic, float glossiness);
// Glints drawn over the slime as its second material.
MaterialLook SparkleOverlay(Color tint, float tiling = 1.5f);
// A decoration piece: glossy, opaque, of one colour.
MaterialLook Piece(Color color, float metallic = 0.0f, float glossiness = 0.85f);

// A slime record with the usual light, sounds and physics around a primary material.
SlimeRecipe Slime(std::string name, MaterialLook primary, std::string sound = "Goo");
SlimeRecipe WithDecorations(SlimeRecipe r, std::string prefab, int count, float scale,
                            std::vector<MaterialLook> materials);

}  // namespace gx::content
