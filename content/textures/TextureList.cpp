/*
 * Builds the whole list by passing one vector through each group in turn, so call order sets the
 * list's order.
 */
#include "content/textures/TextureList.h"

namespace gx::content {

std::vector<TextureRecipe> AllTextures() {
  std::vector<TextureRecipe> all;
  AddPlainTextures(all);
  AddSpaceTextures(all);
  AddAnimalTextures(all);
  AddDesignTextures(all);
  AddGooTextures(all);
  AddSpecialTextures(all);
  AddSurfaceTextures(all);
  AddSceneTextures(all);
  return all;
}

}  // namespace gx::content
