// Light, mostly neutral textures that the records tint with their colour: the plain jelly, the
// clear slime, marble, the painting canvas, the camera placeholder and the colour spot.
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

Color Jelly(float u, float v) {
  float n = Fbm(u, v, 4, 4, 11);
  float swirl = Fbm(u + 0.15f * n, v - 0.15f * n, 3, 3, 12);
  float t = 0.90f + 0.06f * n + 0.05f * Smooth(0.2f, 0.7f, swirl);
  return Color(t, t, t, 1);
}

Color Clear(float u, float v) {
  // Almost white with a few tiny air bubbles.
  float base = 0.93f + 0.03f * Fbm(u, v, 3, 3, 21);
  Cells c = Worley(u, v, 14, 22, 0.8f);
  float size = 0.08f + 0.12f * float(c.id % 100) / 100.0f;
  bool bubble = c.id % 3 == 0;
  float ring = bubble ? Smooth(size * 0.6f, size, c.f1) * (1 - Smooth(size, size * 1.2f, c.f1)) : 0;
  float t = base + 0.06f * ring;
  return Color(t, t, std::min(1.0f, t + 0.02f), 1);
}

Color Marble(float u, float v) {
  float warp = Fbm(u, v, 3, 5, 31);
  float veins = std::fabs(std::sin(6.2831853f * (2 * u + v + 0.9f * warp)));
  float fine = Ridged(u, v, 4, 4, 32);
  float vein = std::pow(1 - veins, 10.0f) + 0.35f * std::pow(fine, 6.0f);
  Color base = Mix(Hex(0xf6f3f0), Hex(0xe6e4ef), 0.5f + 0.5f * Fbm(u, v, 2, 3, 33));
  return Mix(base, Hex(0x6d7489), std::min(1.0f, vein * 0.85f));
}

Color PaintCanvas(float u, float v) {
  float t = 0.95f + 0.025f * Fbm(u, v, 8, 3, 41);
  return Color(t, t * 0.99f, t * 0.97f, 1);
}

Color CameraPlaceholder(float u, float v) {
  // The photo band the camera slime shows (v from 0.21 to 0.78 of the texture): a soft grey card
  // with a lens in the middle, so the slime looks intended until a photo arrives.
  Color c = Mix(Hex(0xd9dde4), Hex(0xeef0f4), v);
  float dx = (u - 0.5f), dy = (v - 0.5f) * (0.57f);
  float r = std::sqrt(dx * dx + dy * dy * 3.0f);
  float body = (std::fabs(dx) < 0.17f && std::fabs(v - 0.5f) < 0.1f) ? 1.0f : 0.0f;
  c = Mix(c, Hex(0xaab3c4), body * 0.8f);
  c = Mix(c, Hex(0x3b4252), 1 - Smooth(0.085f, 0.095f, r));
  c = Mix(c, Hex(0xa5c8ff), 1 - Smooth(0.045f, 0.055f, r));
  return c;
}

Color Spot(float u, float v) {
  // A white disc with a soft rim; transparent outside, including the border pixels, so that a
  // clamped texture shows nothing beyond the spot.
  float dx = u - 0.5f, dy = v - 0.5f;
  float r = std::sqrt(dx * dx + dy * dy) * 2;
  float wobble = 0.04f * Perlin(u, v, 6, 51);
  // A drop of colour: a little thinner in the middle, gathered into a fuller rim at its edge.
  float body = 0.82f + 0.18f * Smooth(0.45f, 0.78f + wobble, r);
  float a = body * (1 - Smooth(0.8f + wobble, 0.96f + wobble, r));
  return Color(1, 1, 1, a);
}

}  // namespace

void AddPlainTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Painted("Jelly", Jelly));
  out.push_back(Painted("Clear", Clear));
  out.push_back(Painted("Marble", Marble));
  out.push_back(Painted("PaintCanvas", PaintCanvas));
  out.push_back(Painted("CameraPlaceholder", CameraPlaceholder));
  out.push_back(Painted("Spot", Spot, TextureKind::AlbedoAlpha));
}

}  // namespace gx::content
