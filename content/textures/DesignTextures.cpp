// Designs: candy stripes, polka dots, rainbow swirl, pastel checks, tie-dye, camouflage, hearts.
#include <algorithm>
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

constexpr float TwoPi = 6.2831853f;

float Frac(float x) { return x - std::floor(x); }

Color CandyStripes(float u, float v) {
  float t = Frac(4 * (u + v));
  static const Color bands[4] = {Hex(0xff4f8b), Hex(0xfff4f7), Hex(0x5fd3c4), Hex(0xfff4f7)};
  int i = std::min(3, int(t * 4));
  float edge = Frac(t * 4);
  Color a = bands[i], b = bands[(i + 1) % 4];
  return Mix(a, b, Smooth(0.9f, 1.0f, edge));
}

Color PolkaDots(float u, float v) {
  // Two offset grids of dots: a lattice with 6 dots per row.
  float best = 1e9f;
  uint32_t which = 0;
  for (int k = 0; k < 2; ++k) {
    float gu = 6 * u + 0.5f * float(k), gv = 6 * v + 0.5f * float(k);
    float dx = Frac(gu) - 0.5f, dy = Frac(gv) - 0.5f;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d < best) {
      best = d;
      // The lattice cell of this dot, wrapped so the colours repeat with the texture.
      int cx = (int(std::floor(gu)) % 6 + 6) % 6, cy = (int(std::floor(gv)) % 6 + 6) % 6;
      which = Hash(cx, cy, 301 + k);
    }
  }
  static const Color dots[3] = {Hex(0xffffff), Hex(0xffe066), Hex(0x7ee0ff)};
  Color dot = dots[which % 3];
  return Mix(Hex(0xf25c9a), dot, 1 - Smooth(0.2f, 0.23f, best));
}

Color Rainbow(float u, float v) {
  float w = Fbm(u, v, 2, 3, 311);
  float h = Frac(u + v + 0.15f * std::sin(TwoPi * (2 * v)) + 0.2f * w);
  return Color::HSVToRGB(h, 0.55f, 1.0f);
}

Color Checker(float u, float v) {
  // Cells are offset by half, so the texture's edge runs through the middle of a cell.
  int cx = int(std::floor(8 * u + 0.5f)), cy = int(std::floor(8 * v + 0.5f));
  bool odd = (cx + cy) & 1;
  Color a = Hex(0xb9a6ff), b = Hex(0xfff1fb);
  float soft = 0.5f + 0.5f * Fbm(u, v, 8, 2, 321);
  return Mix(odd ? a : b, Color(1, 1, 1, 1), 0.08f * soft);
}

Color TieDye(float u, float v) {
  // Rings around the middle measured on the torus, twisted and blotted.
  float dx = std::min(std::fabs(u - 0.5f), 1 - std::fabs(u - 0.5f));
  float dy = std::min(std::fabs(v - 0.5f), 1 - std::fabs(v - 0.5f));
  float r = std::sqrt(dx * dx + dy * dy);
  float w = Fbm(u, v, 4, 4, 331);
  float h = Frac(3 * r + 0.05f * std::sin(TwoPi * (2 * u + v)) + 0.25f * w);
  return Color::HSVToRGB(h, 0.75f, 0.98f);
}

Color Camo(float u, float v) {
  float a = Fbm(u, v, 3, 4, 341), b = Fbm(u, v, 4, 4, 342), c = Fbm(u, v, 5, 3, 343);
  Color col = Hex(0x6b7a3a);
  if (a > 0.08f) col = Hex(0x3e4b24);
  if (b > 0.15f) col = Hex(0x9c8a5a);
  if (c > 0.25f) col = Hex(0x2a2618);
  return col;
}

float HeartDistance(float x, float y) {
  // Signed distance-ish of a heart centred at 0 with size about 0.35 (y up).
  x = std::fabs(x);
  y = -y + 0.05f;
  float a = std::atan2(x, y) / 3.14159265f;
  float r = std::sqrt(x * x + y * y);
  float h = 0.5f * a * (13 - 22 * a + 10 * a * a) / (6 - 5 * a) * 0.55f;
  return r - h;
}

Color Hearts(float u, float v) {
  int n = 4;
  float x = Frac(float(n) * u) - 0.5f, y = Frac(float(n) * v) - 0.5f;
  int cx = int(std::floor(float(n) * u)), cy = int(std::floor(float(n) * v));
  float d = HeartDistance(x * 1.1f, -y * 1.1f - 0.02f);
  static const Color hearts[3] = {Hex(0xff3d6e), Hex(0xff8fb1), Hex(0xd94cff)};
  Color bg = Mix(Hex(0xffe3ee), Hex(0xfff6fa), 0.5f + 0.5f * Fbm(u, v, 4, 2, 351));
  return Mix(bg, hearts[Hash(cx, cy, 352) % 3], 1 - Smooth(-0.01f, 0.02f, d));
}

}  // namespace

void AddDesignTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Painted("CandyStripes", CandyStripes));
  out.push_back(Painted("PolkaDots", PolkaDots));
  out.push_back(Painted("Rainbow", Rainbow));
  out.push_back(Painted("Checker", Checker));
  out.push_back(Painted("TieDye", TieDye));
  out.push_back(Painted("Camo", Camo));
  out.push_back(Painted("Hearts", Hearts));
}

}  // namespace gx::content
