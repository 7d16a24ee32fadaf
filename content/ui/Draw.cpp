/*
 * Paints shapes given as signed distances: FillShape turns each pixel's distance into coverage and
 * blends the colour over the image. Outline turns a shape into a band and sends it through the
 * same fill. The distance functions keep no state, so callers can combine their results before
 * filling.
 */
#include "content/ui/Draw.h"

#include <algorithm>
#include <cmath>

namespace gx::content {

namespace {
// Colours are not premultiplied, hence the division by outA: white at half coverage over a clear
// pixel stays white with alpha 0.5.
Color Blend(Color base, Color top, float a) {
  float oa = top.a * a;
  float outA = oa + base.a * (1 - oa);
  if (outA <= 0) return Color(0, 0, 0, 0);
  return Color((top.r * oa + base.r * base.a * (1 - oa)) / outA, (top.g * oa + base.g * base.a * (1 - oa)) / outA,
               (top.b * oa + base.b * base.a * (1 - oa)) / outA, outA);
}
}  // namespace

void FillShape(Image& img, const Sdf& shape, Color fill, const std::function<Color(Color, float, float)>& shade) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float d = shape(px, py);
      // The edge ramp is one pixel wide: d = -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
      float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (a <= 0) continue;
      Color c = shade ? shade(fill, px, py) : fill;
      img.at(x, y) = Blend(img.at(x, y), c, a);
    }
}

void Outline(Image& img, const Sdf& shape, float width, Color color) {
  // The band straddles the edge: width 4 covers distances from -2 to 2.
  FillShape(
      img, [&](float x, float y) { return std::fabs(shape(x, y)) - width / 2; }, color);
}

float CircleSdf(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float RoundRectSdf(float x, float y, float cx, float cy, float hw, float hh, float radius) {
  float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float StarSdf(float x, float y, float cx, float cy, float r, float inner, int points) {
  // Distance to the star polygon's edges, negative inside (even-odd test on the outline).
  const float pi = 3.14159265f;
  int n = points * 2;
  float best = 1e9f;
  bool inside = false;
  for (int i = 0; i < n; ++i) {
    float a0 = -pi / 2 + pi * float(i) / float(points), a1 = -pi / 2 + pi * float(i + 1) / float(points);
    // Even corners lie at r, odd ones at r * inner.
    float r0 = i % 2 ? r * inner : r, r1 = (i + 1) % 2 ? r * inner : r;
    float x0 = cx + r0 * std::cos(a0), y0 = cy + r0 * std::sin(a0), x1 = cx + r1 * std::cos(a1),
          y1 = cy + r1 * std::sin(a1);
    float ex = x1 - x0, ey = y1 - y0, wx = x - x0, wy = y - y0;
    float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
    // Horizontal edges fail the first test, so ey is never zero in the division.
    if ((y0 > y) != (y1 > y) && x < x0 + (y - y0) * ex / ey) inside = !inside;
  }
  return inside ? -best : best;
}

float HeartSdf(float x, float y, float cx, float cy, float size) {
  // Two circles and a point below, blended: a heart about `size` pixels wide.
  float s = size / 2;
  float u = (x - cx) / s, v = (y - cy) / s;
  float lobe = std::min(std::hypot(u - 0.48f, v + 0.25f), std::hypot(u + 0.48f, v + 0.25f)) - 0.52f;
  // The sides meet at v = 0.95 and reach |u| = 1 at v = -0.25, level with the lobes' outer ends
  // (0.48 + 0.52).
  float tip = std::max(std::fabs(u) * 0.9f + (v - 0.95f) * 0.75f, -(v + 0.25f));
  float d = std::min(lobe, tip);
  return d * s;
}

}  // namespace gx::content
