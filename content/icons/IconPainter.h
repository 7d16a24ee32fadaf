// Slime icons painted from the recipe: the slime's texture and colour in a round glass bowl, lit
// from the top left, with its decoration pieces and glow. Used only where the game's renderer
// cannot start offscreen.
#pragma once

#include <map>
#include <string>

#include "content/image/Image.h"
#include "content/look/SlimeRecipe.h"

namespace gx::content {

constexpr int IconSize = 256;

Image PaintIcon(const SlimeRecipe& recipe, const std::map<std::string, Image>& textures);

}  // namespace gx::content
