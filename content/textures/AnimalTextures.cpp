// Animal prints: leopard rosettes, zebra and tiger stripes, cow patches, giraffe tiles, dalmatian
// spots. Shapes come from cellular noise and warped stripes with whole periods.
#include <algorithm>
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

constexpr float TwoPi = 6.2831853f;

Color Leopard(float u, float v) {
  // Shifting the lookup point by noise bends the cell shapes, so the rosettes are not plain
  // circles. Separate seeds keep the two shifts independent.
  float wu = 0.04f * Fbm(u, v, 6, 3, 201), wv = 0.04f * Fbm(u, v, 6, 3, 202);
  Cells c = Worley(u + wu, v + wv, 9, 203, 0.85f);
  Color fur = Mix(Hex(0xe0a24a), Hex(0xf3cf86), 0.5f + 0.5f * Fbm(u, v, 8, 3, 204));
  // The product of a rising and a falling edge leaves a band: f1 = 0.3 is fully inside, 0.1 and
  // 0.5 are outside.
  float ring = Smooth(0.22f, 0.27f, c.f1) * (1 - Smooth(0.36f, 0.42f, c.f1));
  // Three gaps per turn break the ring, and the cell id rotates them. The factor must stay whole,
  // or a seam would show where atan2 jumps from pi to -pi.
  float gap = Smooth(0.3f, 0.9f, std::sin(std::atan2(c.dy, c.dx) * 3 + float(c.id % 7)));
  Color inner = Mix(fur, Hex(0xb86a22), 1 - Smooth(0.15f, 0.24f, c.f1));
  return Mix(inner, Hex(0x2b1a0e), ring * (1 - 0.8f * gap));
}

Color Zebra(float u, float v) {
  float w = Fbm(u, v, 3, 4, 211);
  // The whole factors 6 and 1 advance the sine by full turns across the tile, so the stripes meet
  // at its edges.
  float s = std::sin(TwoPi * (6 * u + 1 * v + 0.35f * w));
  float t = Smooth(-0.15f, 0.15f, s);
  return Mix(Hex(0xf7f5ef), Hex(0x16161a), t);
}

Color Tiger(float u, float v) {
  float w = Fbm(u, v, 3, 4, 221);
  float s = std::sin(TwoPi * (5 * v + 0.4f * w));
  // The threshold varies, so stripes swell and taper. A higher one gives thinner stripes: at 0.55
  // the sine is above it for about 31% of a period.
  float width = 0.55f + 0.35f * Fbm(u, v, 4, 3, 222);
  float stripe = Smooth(width, width + 0.08f, s);
  Color fur = Mix(Hex(0xe8731c), Hex(0xf6b04a), 0.5f + 0.5f * Fbm(u, v, 6, 3, 223));
  return Mix(fur, Hex(0x1d120b), stripe);
}

Color Cow(float u, float v) {
  float n = Fbm(u, v, 3, 5, 231);
  float patch = Smooth(0.12f, 0.18f, n);
  Color white = Mix(Hex(0xfaf8f2), Hex(0xe9e4da), 0.5f + 0.5f * Fbm(u, v, 8, 2, 232));
  return Mix(white, Hex(0x1c1b1d), patch);
}

Color Giraffe(float u, float v) {
  float wu = 0.03f * Fbm(u, v, 5, 3, 241), wv = 0.03f * Fbm(u, v, 5, 3, 242);
  Cells c = Worley(u + wu, v + wv, 7, 243, 0.8f);
  // The two distances are nearly equal on the border between cells, so a small difference marks
  // the pale lines.
  float edge = 1 - Smooth(0.08f, 0.14f, c.f2 - c.f1);
  Color patch = Mix(Hex(0xa8521f), Hex(0xc9772e), float(c.id % 100) / 100.0f);
  return Mix(patch, Hex(0xf4e3c1), edge);
}

Color Dalmatian(float u, float v) {
  Cells c = Worley(u, v, 12, 251, 0.9f);
  // The id fixes each spot's size and whether it exists: id 44 gives a radius near 0.28, while
  // multiples of 5 stay blank to break up the even spacing.
  float size = 0.18f + 0.2f * float(c.id % 89) / 89.0f;
  bool has = c.id % 5 != 0;
  float spot = has ? 1 - Smooth(size - 0.03f, size + 0.03f, c.f1 + 0.05f * Perlin(u, v, 24, 252)) : 0;
  return Mix(Hex(0xfbfbf8), Hex(0x151518), spot);
}

}  // namespace

void AddAnimalTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Painted("Leopard", Leopard));
  out.push_back(Painted("Zebra", Zebra));
  out.push_back(Painted("Tiger", Tiger));
  out.push_back(Painted("Cow", Cow));
  out.push_back(Painted("Giraffe", Giraffe));
  out.push_back(Painted("Dalmatian", Dalmatian));
}

}  // namespace gx::content
