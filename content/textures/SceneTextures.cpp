// Pictures of the main scene itself rather than of a slime: the bowl's floor, which a see-through
// slime shows. Pale porcelain with soft light ripples, as if light came through the jelly.
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

// Bright threads where two cells of a warped cell pattern meet: the look of light through water.
float Ripples(float u, float v, int period, uint32_t seed) {
  float wu = u + 0.06f * Fbm(u, v, 3, 3, seed + 1);
  float wv = v + 0.06f * Fbm(u, v, 3, 3, seed + 2);
  Cells c = Worley(wu, wv, period, seed, 0.85f);
  return 1 - Smooth(0.0f, 0.22f, c.f2 - c.f1);
}

Color BowlFloor(float u, float v) {
  float light = 0.65f * Ripples(u, v, 6, 701) + 0.35f * Ripples(u, v, 11, 702);
  float mottle = 0.5f + 0.5f * Fbm(u, v, 4, 3, 703);
  Color porcelain = Mix(Hex(0xcdc5e0), Hex(0xdcd6ea), mottle);
  return Mix(porcelain, Hex(0xfbfdff), std::min(1.0f, light));
}

}  // namespace

void AddSceneTextures(std::vector<TextureRecipe>& out) { out.push_back(Painted("BowlFloor", BowlFloor)); }

}  // namespace gx::content
