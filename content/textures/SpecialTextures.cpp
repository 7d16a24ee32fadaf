// Special surfaces: glitter, neon glow lines, holographic film, gold leaf, aurora, unicorn swirl
// and diamond facets.
#include <algorithm>
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/textures/TextureList.h"

namespace gx::content {

namespace {

// Floor rounds down for negatives too, so -0.25 gives 0.75 and a pattern does not mirror at zero.
float Frac(float x) { return x - std::floor(x); }

// `share` is the part of cells that carry a glint: 0.5 keeps remainders 0 to 500 of 1000. The
// result stays within 0..1, so callers can use it directly as a mixing weight.
float Sparkle(float u, float v, int period, uint32_t seed, float share) {
  Cells c = Worley(u, v, period, seed, 0.95f);
  if (float(c.id % 1000) / 1000.0f > share) return 0;
  float size = 0.12f + 0.18f * float((c.id >> 12) % 100) / 100.0f;
  // Two thin crossed arms: each fades out at 1/12 across its width and at 2/3 along its length.
  float cross = std::max(0.0f, 1 - std::fabs(c.dx) * 12) * std::max(0.0f, 1 - std::fabs(c.dy) * 1.5f) +
                std::max(0.0f, 1 - std::fabs(c.dy) * 12) * std::max(0.0f, 1 - std::fabs(c.dx) * 1.5f);
  // The comparison counts as 0 or 1, so only cells whose id divides by 4 get the cross; the others
  // are round dots.
  return std::min(1.0f, (1 - Smooth(0, size, c.f1)) + 0.5f * cross * (c.id % 4 == 0));
}

Color Glitter(float u, float v) {
  Color base = Mix(Hex(0xc9b6ff), Hex(0xf3e8ff), 0.5f + 0.5f * Fbm(u, v, 4, 3, 501));
  Cells f = Worley(u, v, 64, 502, 0.9f);
  Color flake = Color::HSVToRGB(float(f.id % 360) / 360.0f, 0.35f, 1.0f);
  float shine = float(f.id % 100) / 100.0f;
  // Only flakes with shine above 0.6 show. The weight jumps from 0 to about 0.2 and climbs to
  // about 0.79 at 0.99, which keeps even the weakest visible flake distinct from the base.
  base = Mix(base, flake, shine > 0.6f ? 0.6f * (shine - 0.6f) / 0.4f + 0.2f : 0);
  return Mix(base, Color(1, 1, 1, 1), Sparkle(u, v, 24, 503, 0.5f));
}

Color Neon(float u, float v) {
  float a = Ridged(u, v, 3, 3, 511), b = Ridged(u + 0.37f, v + 0.11f, 3, 3, 512);
  Color c = Hex(0x0a0418);
  // Light is added rather than mixed, so the two line colours build up where they cross.
  c = c + Hex(0xff2bd6) * (std::pow(Smooth(0.6f, 0.97f, a), 1.5f) * 1.2f);
  c = c + Hex(0x19e6ff) * (std::pow(Smooth(0.62f, 0.97f, b), 1.5f) * 1.2f);
  // Makes the picture opaque whatever the sums did to the alpha.
  c.a = 1;
  return c;
}

Color Holo(float u, float v) {
  float w = Fbm(u, v, 2, 4, 521);
  // u + v grows by exactly 1 across the texture in either direction, so the hue returns to its
  // start at the edge. A factor that is not whole would leave a seam.
  float h = Frac(0.6f + 0.8f * w + (u + v));
  Color film = Color::HSVToRGB(h, 0.35f, 1.0f);
  return Mix(film, Hex(0xe8f0ff), 0.25f + 0.2f * Fbm(u, v, 8, 2, 522));
}

Color Gold(float u, float v) {
  float brushed = Fbm(u * 1, v, 32, 2, 531) * 0.5f + Fbm(u, v, 4, 4, 532);
  static const Palette p{{0.0f, Hex(0x8a5a12)}, {0.45f, Hex(0xd8a631)}, {0.8f, Hex(0xffe27a)}, {1.0f, Hex(0xfff6c9)}};
  // With no noise the colour sits in the middle of the palette. The two noises can add up to 1.5,
  // which would give 1.175, so the position is clamped.
  Color c = p(std::clamp(0.5f + 0.45f * brushed, 0.0f, 1.0f));
  return Mix(c, Color(1, 1, 1, 1), 0.8f * Sparkle(u, v, 20, 533, 0.25f));
}

Color Aurora(float u, float v) {
  float w = Fbm(u, v, 2, 4, 541);
  // The cube narrows the curtains: the half-bright level 0.5 drops to 0.125 while the crest stays
  // at 1.
  float curtain = std::pow(0.5f + 0.5f * std::sin(6.2831853f * (3 * u + 0.6f * w)), 3.0f);
  float fade = 0.5f + 0.5f * std::sin(6.2831853f * (v + 0.3f * w));
  Color sky = Mix(Hex(0x050b2e), Hex(0x1b1450), 0.5f + 0.5f * std::sin(6.2831853f * v));
  Color glow = Mix(Hex(0x26ff9a), Hex(0xb65cff), Smooth(0.3f, 0.9f, fade));
  // `fade` sets both hue and strength, but 0.4 of the curtain remains where it is 0.
  Color c = Mix(sky, glow, curtain * (0.4f + 0.6f * fade));
  Cells s = Worley(u, v, 40, 542, 0.95f);
  float star = (s.id % 5 == 0) ? 1 - Smooth(0, 0.08f, s.f1) : 0;
  return Mix(c, Color(1, 1, 1, 1), star);
}

Color Unicorn(float u, float v) {
  float w = Fbm(u, v, 2, 5, 551);
  float t = Frac(2 * u + v + 1.2f * w);
  // The first and last colours must stay equal: t jumps from 1 back to 0, and different ends would
  // draw a hard line there.
  static const Palette p{{0.0f, Hex(0xffc2e2)},
                         {0.25f, Hex(0xd9c2ff)},
                         {0.5f, Hex(0xb9f3ff)},
                         {0.75f, Hex(0xfff2b3)},
                         {1.0f, Hex(0xffc2e2)}};
  return Mix(p(t), Color(1, 1, 1, 1), Sparkle(u, v, 20, 552, 0.35f));
}

Color Diamond(float u, float v) {
  Cells c = Worley(u, v, 10, 561, 0.9f);
  float facet = float(c.id % 100) / 100.0f;
  // Close to a border the two nearest distances are almost equal, so this draws a bright line
  // along the facet's edges.
  float edge = 1 - Smooth(0.0f, 0.06f, c.f2 - c.f1);
  Color col = Mix(Hex(0xbfe9ff), Hex(0xf5fdff), facet);
  // Facet values from 0.86 up, 14 of 100, are turned halfway to pink.
  col = Mix(col, Hex(0xffd6f5), facet > 0.85f ? 0.5f : 0.0f);
  return Mix(col, Color(1, 1, 1, 1), edge * 0.8f + 0.6f * Sparkle(u, v, 16, 562, 0.2f));
}

Color Sparkles(float u, float v) {
  // Black with bright glints: drawn additively over a slime, only the glints show.
  float s = Sparkle(u, v, 24, 571, 0.45f) + 0.7f * Sparkle(u, v, 40, 572, 0.3f);
  // Period, seed and spread repeat those of the first Sparkle layer, so each of its glints has one
  // tint throughout. Keep the two calls in step. Glints of the finer layer take the tint of the
  // large cell they fall in.
  Cells c = Worley(u, v, 24, 571, 0.95f);
  Color tint = Color::HSVToRGB(float(c.id % 360) / 360.0f, 0.25f, 1.0f);
  // The two layers can sum to 1.7, so s is capped to keep the tint from washing out.
  return Color(tint.r * std::min(1.0f, s), tint.g * std::min(1.0f, s), tint.b * std::min(1.0f, s), 1);
}

}  // namespace

void AddSpecialTextures(std::vector<TextureRecipe>& out) {
  out.push_back(Painted("Glitter", Glitter));
  out.push_back(Painted("Neon", Neon));
  out.push_back(Painted("Holo", Holo));
  out.push_back(Painted("Gold", Gold));
  out.push_back(Painted("Aurora", Aurora));
  out.push_back(Painted("Unicorn", Unicorn));
  out.push_back(Painted("Diamond", Diamond));
  out.push_back(Painted("Sparkles", Sparkles));
}

}  // namespace gx::content
