// Turning a MaterialProperties record into a material: the packaged material of its name, copied,
// with the record's colours, textures, values and keywords written over it. Asset paths follow
// the graphics level.
#pragma once

#include <memory>
#include <string>

#include "game/slimes/MaterialProperties.h"

namespace gx {

class Material;
class Texture;

// A private copy of the packaged material with the record applied; none for an empty name or a
// missing material (logged).
std::shared_ptr<Material> GetSlimeMaterial(const MaterialProperties& props);
void SetMaterialProperties(const MaterialProperties& props, Material& material);
// "Textures-Low/" first at the low level, then "Textures/"; none for an empty name or no picture.
std::shared_ptr<Texture> LoadTexture(const std::string& name);
void ApplyKeyword(Material& material, const std::string& keyword, bool on);

}  // namespace gx
