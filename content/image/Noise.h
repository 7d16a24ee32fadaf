// Tiling noise for procedural textures. Every function takes texture coordinates u, v (one period
// across 0..1) and an integer lattice period, so the result repeats exactly at the texture's edges.
// All of it is a pure function of its arguments and a seed: the same bytes on every run.
#pragma once

#include <cstdint>

namespace gx::content {

// A 32-bit integer hash (lowbias32) and the float in 0..1 it gives.
uint32_t Hash(uint32_t x);
uint32_t Hash(int x, int y, uint32_t seed);
float HashUnit(int x, int y, uint32_t seed);

// Gradient noise in about -1..1 with `period` lattice cells across the texture.
float Perlin(float u, float v, int period, uint32_t seed);
// Fractal sum of `octaves` Perlin layers, each doubling the period; roughly -1..1.
float Fbm(float u, float v, int period, int octaves, uint32_t seed, float gain = 0.5f);
// 1 - |noise| summed: sharp ridges (veins, lightning, cracks); roughly 0..1.
float Ridged(float u, float v, int period, int octaves, uint32_t seed);

// Cellular noise: one feature point per cell of a `period` x `period` grid.
struct Cells {
  float f1 = 0;          // distance to the nearest point, in cell units
  float f2 = 0;          // to the second nearest
  uint32_t id = 0;       // hash of the nearest point's cell (for per-cell colours)
  float dx = 0, dy = 0;  // offset from the nearest point, in cell units
};
Cells Worley(float u, float v, int period, uint32_t seed, float jitter = 0.9f);

// A deterministic random sequence for scattering (stars, glitter, decorations).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(Hash(seed ^ 0x9e3779b9u)) {}
  uint32_t Next() { return state_ = Hash(state_ + 0x6d2b79f5u); }
  float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  int Int(int lo, int hiExclusive) { return lo + int(Next() % uint32_t(hiExclusive - lo)); }

 private:
  uint32_t state_;
};

}  // namespace gx::content
