/*
 * Builds tiling noise from an integer hash, wrapping lattice coordinates to the period before
 * hashing so that opposite edges agree. Perlin blends hashed gradients at a cell's four corners,
 * Fbm and Ridged stack it at doubling periods, and Worley measures distances to hashed points in a
 * 3 x 3 block of cells.
 */
#include "content/image/Noise.h"

#include <cmath>

namespace gx::content {

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

uint32_t Hash(int x, int y, uint32_t seed) {
  return Hash(uint32_t(x) * 0x8da6b343u ^ Hash(uint32_t(y) * 0xd8163841u ^ seed));
}

// Keeps 24 bits, which a float holds exactly, so the result stays below 1.
float HashUnit(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

namespace {
int Wrap(int i, int n) {
  i %= n;
  return i < 0 ? i + n : i;
}
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Grad(int ix, int iy, int period, uint32_t seed, float dx, float dy) {
  float a = HashUnit(Wrap(ix, period), Wrap(iy, period), seed) * 6.2831853f;
  return std::cos(a) * dx + std::sin(a) * dy;
}
}  // namespace

float Perlin(float u, float v, int period, uint32_t seed) {
  float x = u * float(period), y = v * float(period);
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  float n00 = Grad(x0, y0, period, seed, fx, fy), n10 = Grad(x0 + 1, y0, period, seed, fx - 1, fy);
  float n01 = Grad(x0, y0 + 1, period, seed, fx, fy - 1), n11 = Grad(x0 + 1, y0 + 1, period, seed, fx - 1, fy - 1);
  float sx = Fade(fx), sy = Fade(fy);
  float a = n00 + (n10 - n00) * sx, b = n01 + (n11 - n01) * sx;
  // With unit gradients the blend peaks near 0.707, so the square root of 2 stretches it to about
  // -1..1.
  return (a + (b - a) * sy) * 1.41421356f;
}

float Fbm(float u, float v, int period, int octaves, uint32_t seed, float gain) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Whole-number doubling keeps each octave tiling (period 4 gives 4, 8, 16), and the shifted
    // seed gives each layer its own gradients.
    sum += amp * Perlin(u, v, period << o, seed + uint32_t(o) * 1013u);
    norm += amp;
    amp *= gain;
  }
  return sum / norm;
}

float Ridged(float u, float v, int period, int octaves, uint32_t seed) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Zero crossings of the noise become peaks of 1; squaring below narrows them, taking 0.5 to
    // 0.25.
    float n = 1 - std::fabs(Perlin(u, v, period << o, seed + uint32_t(o) * 7919u));
    sum += amp * n * n;
    norm += amp;
    amp *= 0.5f;
  }
  return sum / norm;
}

Cells Worley(float u, float v, int period, uint32_t seed, float jitter) {
  float x = u * float(period), y = v * float(period);
  int cx = int(std::floor(x)), cy = int(std::floor(y));
  Cells c;
  c.f1 = c.f2 = 1e9f;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      int gx = cx + i, gy = cy + j;
      // Only the hash uses the wrapped cell: with period 4, cell -1 borrows cell 3's point but
      // keeps its place left of 0, so distances stay continuous across the edge.
      int wx = Wrap(gx, period), wy = Wrap(gy, period);
      float px = float(gx) + 0.5f + (HashUnit(wx, wy, seed) - 0.5f) * jitter;
      float py = float(gy) + 0.5f + (HashUnit(wx, wy, seed ^ 0x5bd1e995u) - 0.5f) * jitter;
      float dx = x - px, dy = y - py;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d;
        c.id = Hash(wx, wy, seed ^ 0x27d4eb2fu);
        c.dx = dx;
        c.dy = dy;
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  return c;
}

}  // namespace gx::content
