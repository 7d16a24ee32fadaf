// Small vector helpers the interface code shares: per-axis access and products.
#pragma once

#include "engine/core/Math.h"

namespace gx {

constexpr Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline Vector2 XY(Vector3 v) { return {v.x, v.y}; }
// Rectangle helpers.
inline Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace gx
