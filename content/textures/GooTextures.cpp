// Goo: molten lava, toxic ooze, honey, chocolate swirl and ocean caustics.
#include <algorithm>
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

Color Lava(float u, float v) {
  float w = Fbm(u, v, 3, 3, 401);
  // The lookup point is pushed by w, which repeats across the texture, so the cracks bend and
  // still tile.
  float cracks = Ridged(u + 0.1f * w, v - 0.1f * w, 4, 5, 402);
  float heat = Smooth(0.55f, 0.9f, cracks);
  static const Palette p{{0.0f, Hex(0x1a0604)}, {0.35f, Hex(0x5a0d05)}, {0.7f, Hex(0xff4a00)}, {1.0f, Hex(0xffd34d)}};
  // Heat outweighs the noise: at w = 0, no heat gives 0.125, near the darkest stop, and full heat
  // 0.925, near the brightest. At w = 1 full heat reaches 1.05, hence the clamp.
  return p(std::clamp(0.25f * (0.5f + 0.5f * w) + 0.8f * heat, 0.0f, 1.0f));
}

Color Toxic(float u, float v) {
  float w = Fbm(u, v, 3, 4, 411);
  float r = Ridged(u + 0.15f * w, v + 0.1f * w, 3, 5, 412);
  Cells c = Worley(u, v, 10, 413, 0.9f);
  // A rising and a falling step multiply to a ring around the cell's point, and the last factor
  // keeps it only where the id divides by 4.
  float bubble = Smooth(0.25f, 0.3f, c.f1) * (1 - Smooth(0.3f, 0.36f, c.f1)) * (c.id % 4 == 0);
  Color base = Mix(Hex(0x1f7a00), Hex(0x7cff00), Smooth(0.4f, 0.95f, r));
  return Mix(base, Hex(0xeaff7a), bubble * 0.8f);
}

Color Honey(float u, float v) {
  float w = Fbm(u, v, 2, 4, 421);
  Color c = Mix(Hex(0xb85f00), Hex(0xffb21e), Smooth(-0.5f, 0.6f, w));
  Cells b = Worley(u, v, 9, 422, 0.9f);
  float size = 0.12f + 0.15f * float(b.id % 61) / 61.0f;
  float bubble = (b.id % 3 == 0) ? (1 - Smooth(size * 0.7f, size, b.f1)) : 0;
  return Mix(c, Hex(0xffe08a), bubble * 0.6f);
}

Color Chocolate(float u, float v) {
  float w = Fbm(u, v, 2, 4, 431);
  float w2 = Fbm(u + 0.2f * w, v, 2, 3, 432);
  // u and v enter with whole factors, so the phase gains a full turn across the texture; a
  // fraction would show a seam.
  float s = std::sin(6.2831853f * (u + v + 0.9f * w2));
  Color dark = Hex(0x3b1f12), milk = Hex(0x8a5330), cream = Hex(0xe8c9a0);
  Color c = Mix(dark, milk, Smooth(-0.6f, 0.6f, s));
  return Mix(c, cream, Smooth(0.85f, 0.97f, s) * 0.7f);
}

Color Ocean(float u, float v) {
  float w = Fbm(u, v, 3, 3, 441);
  Cells c = Worley(u + 0.05f * w, v + 0.05f * w, 8, 442, 0.9f);
  // f2 - f1 is zero where two cell points are equally near, so the light gathers on the borders.
  float caustic = 1 - Smooth(0.0f, 0.12f, c.f2 - c.f1);
  Color deep = Mix(Hex(0x005f8f), Hex(0x00a6c8), 0.5f + 0.5f * w);
  return Mix(deep, Hex(0xc8fbff), caustic * 0.7f);
}

}  // namespace

void AddGooTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Painted("Lava", Lava));
  out.push_back(Painted("Toxic", Toxic));
  out.push_back(Painted("Honey", Honey));
  out.push_back(Painted("Chocolate", Chocolate));
  out.push_back(Painted("Ocean", Ocean));
}

}  // namespace gx::content
