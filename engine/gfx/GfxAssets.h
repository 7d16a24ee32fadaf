// Asset loaders for pictures ("Textures/Goo" finds Goo.png, .jpg or .jpeg, or the exact name) and
// material files ("Materials/Goo" reads Materials/Goo.mat; the format is in docs/materials.md).
#pragma once

#include <memory>
#include <string>

namespace gx {
class Material;
class Texture2D;

namespace GfxAssets {
// Registers the picture, material and mesh loaders with Assets.
void Register();
// A material from the text of a material file; `name` names it and its warnings. Never null:
// bad lines are skipped with a warning.
std::shared_ptr<Material> ParseMaterial(const std::string& text, const std::string& name);
// A picture from bytes; an undecodable one gives the 2 × 2 placeholder and a warning.
std::shared_ptr<Texture2D> DecodeTexture(const std::string& bytesOwnerName, const uint8_t* data, size_t size);
}  // namespace GfxAssets
}  // namespace gx
