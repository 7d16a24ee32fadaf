// Galaxy and planet surfaces. Planets seen from above: bands, continents, craters and glowing
// granules, all with whole periods across the texture so the sheet tiles.
#include <algorithm>
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

constexpr float TwoPi = 6.2831853f;

// The low ten bits of the cell's id decide whether it has a star: a density of 0.35 keeps ids 0 to
// 358 of 1024. The size uses the next eight bits, so it does not depend on that choice.
float Stars(float u, float v, int period, uint32_t seed, float density) {
  Cells c = Worley(u, v, period, seed, 0.95f);
  if ((c.id & 1023) > unsigned(density * 1023)) return 0;
  float size = 0.04f + 0.10f * float((c.id >> 10) & 255) / 255.0f;
  return 1 - Smooth(0, size, c.f1);
}

// Uses seeds from seed to seed + 4, so two nebulae need base seeds at least 5 apart to share no
// pattern; 61 and 71 do.
Color Nebula(float u, float v, Color deep, Color mid, Color glow, uint32_t seed) {
  float w = Fbm(u, v, 2, 3, seed);
  // Shifting the lookup by another noise pulls the clouds into wisps. The shift itself repeats
  // with the texture, so the edges still meet.
  float n = Fbm(u + 0.3f * w, v + 0.3f * w, 3, 6, seed + 1);
  float dust = Ridged(u, v, 3, 5, seed + 2);
  Color c = Mix(deep, mid, Smooth(-0.2f, 0.5f, n));
  // The product lets the glow appear only where a dust ridge and a dense enough cloud coincide.
  c = Mix(c, glow, Smooth(0.55f, 0.95f, dust) * Smooth(0.0f, 0.6f, n + 0.2f));
  float s = Stars(u, v, 48, seed + 3, 0.35f) + 0.8f * Stars(u, v, 96, seed + 4, 0.25f);
  return Mix(c, Color(1, 1, 1, 1), std::min(1.0f, s));
}

Color Galaxy(float u, float v) { return Nebula(u, v, Hex(0x0b0826), Hex(0x3a1c71), Hex(0xff7ad9), 61); }
Color NebulaTeal(float u, float v) { return Nebula(u, v, Hex(0x02131f), Hex(0x0f5e74), Hex(0xffb3f0), 71); }

Color Earth(float u, float v) {
  float land = Fbm(u, v, 3, 6, 81);
  // The ocean ramp ends at 0.05, the same level that divides sea from land below, so water is
  // palest at the shore. Move both together.
  Color ocean = Mix(Hex(0x0b3d91), Hex(0x1f7fd1), Smooth(-0.5f, 0.05f, land));
  Color ground = Mix(Hex(0x3f8f3a), Hex(0xb39b62), Smooth(0.15f, 0.45f, land));
  Color c = land > 0.05f ? ground : ocean;
  float cloud = Fbm(u + 0.2f, v, 4, 5, 82);
  return Mix(c, Color(1, 1, 1, 1), Smooth(0.15f, 0.55f, cloud) * 0.85f);
}

float Craters(float u, float v, int period, uint32_t seed) {
  // Height of a cratered plain: bowls with raised rims.
  Cells c = Worley(u, v, period, seed, 0.8f);
  // The id fixes one radius per cell, from 0.25 to just under 0.45. With r = 0.25 the height is
  // about 0.15 at the centre, 0.75 on the rim and 0.5 far outside.
  float r = 0.25f + 0.2f * float(c.id % 97) / 97.0f;
  float bowl = c.f1 < r ? -(1 - (c.f1 / r) * (c.f1 / r)) : 0;
  float rim = std::exp(-std::pow((c.f1 - r) / 0.06f, 2.0f));
  return 0.5f + 0.35f * bowl + 0.25f * rim;
}

// Crater height scales the brightness, from about 0.82 on a floor to 1.09 on a rim, over a colour
// chosen by separate noise.
Color Mars(float u, float v) {
  float h = 0.6f * Craters(u, v, 6, 91) + 0.4f * Craters(u, v, 13, 92);
  float n = Fbm(u, v, 4, 5, 93);
  Color c = Mix(Hex(0x8c2f14), Hex(0xd9733b), Smooth(-0.4f, 0.5f, n));
  return c * (0.75f + 0.45f * h) + Color(0, 0, 0, 1) * 0;
}

Color Moon(float u, float v) {
  // Craters_Height repeats these periods, seeds and weights; change them in both places or the
  // relief will no longer lie on the painted craters.
  float h = 0.5f * Craters(u, v, 5, 101) + 0.5f * Craters(u, v, 11, 102);
  float n = Fbm(u, v, 4, 4, 103);
  float t = (0.55f + 0.15f * n) * (0.7f + 0.5f * h);
  return Color(t, t, t * 1.03f, 1);
}

// `bands` is a whole number, so the sine closes its cycles between v = 0 and 1 and the stripes
// tile. Each cycle runs through the palette and back again, so its two ends need not match. The
// inner sine makes the stripes uneven in width, and turbulence counts in cycles: 0.25 moves a
// stripe by a quarter cycle where w is 1.
Color Banded(float u, float v, const Palette& p, int bands, uint32_t seed, float turbulence) {
  float w = Fbm(u, v, 4, 5, seed);
  float t = 0.5f + 0.5f * std::sin(TwoPi * (float(bands) * v + turbulence * w) + 0.8f * std::sin(TwoPi * v * 2));
  return p(t);
}

Color Jupiter(float u, float v) {
  static const Palette p{{0.0f, Hex(0x9b5a3c)}, {0.35f, Hex(0xd8a877)}, {0.6f, Hex(0xf2e2c6)}, {1.0f, Hex(0xc47c4e)}};
  Color c = Banded(u, v, p, 5, 111, 0.25f);
  // One great storm: an oval on the torus.
  float dx = std::min(std::fabs(u - 0.3f), 1 - std::fabs(u - 0.3f)), dy = std::fabs(v - 0.62f);
  // e is 1 on an oval reaching about 0.11 in u and 0.063 in v. It covers v from about 0.56 to
  // 0.68, far from the edges, so only dx needs wrapping.
  float e = std::sqrt(dx * dx / 0.012f + dy * dy / 0.004f);
  float swirl = Fbm(u, v, 8, 3, 112);
  return Mix(c, Mix(Hex(0xc2442b), Hex(0xe8865a), 0.5f + 0.5f * swirl), 1 - Smooth(0.7f, 1.0f, e));
}

Color Neptune(float u, float v) {
  static const Palette p{{0.0f, Hex(0x1b3fa0)}, {0.5f, Hex(0x3f7fe0)}, {0.8f, Hex(0x8fc4ff)}, {1.0f, Hex(0x2a56c6)}};
  return Banded(u, v, p, 4, 121, 0.35f);
}

Color Sun(float u, float v) {
  Cells c = Worley(u, v, 16, 131, 0.9f);
  // The two nearest distances are equal on a cell border, so gran is 0 there and draws the dark
  // lanes between granules.
  float gran = Smooth(0.0f, 0.9f, c.f2 - c.f1);
  float n = Fbm(u, v, 4, 5, 132);
  static const Palette p{{0.0f, Hex(0xb31d00)}, {0.4f, Hex(0xff6a00)}, {0.75f, Hex(0xffc23a)}, {1.0f, Hex(0xfff3b0)}};
  // Without noise a border lands at 0.25 in the palette and a full granule at 0.85; noise can push
  // that past 1, hence the clamp.
  return p(std::clamp(0.25f + 0.6f * gran + 0.25f * n, 0.0f, 1.0f));
}

}  // namespace

void AddSpaceTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Painted("Galaxy", Galaxy));
  // The clip is named Nebula but painted by NebulaTeal, since Nebula itself is the shared painter
  // that needs colours and a seed.
  out.push_back(Painted("Nebula", NebulaTeal));
  out.push_back(Painted("PlanetEarth", Earth));
  out.push_back(Painted("PlanetMars", Mars));
  out.push_back(Painted("PlanetMoon", Moon));
  out.push_back(Painted("PlanetJupiter", Jupiter));
  out.push_back(Painted("PlanetNeptune", Neptune));
  out.push_back(Painted("PlanetSun", Sun));
  // Written as a recipe of its own because it yields a single height value per point instead of a
  // colour; the field is computed when the recipe runs with a size.
  out.push_back({"Craters_Height", TextureKind::Gray, [](int size) {
                   return Field(size, [](float u, float v) {
                     return 0.5f * Craters(u, v, 5, 101) + 0.5f * Craters(u, v, 11, 102);
                   });
                 }});
}

}  // namespace gx::content
