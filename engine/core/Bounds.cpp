#include "engine/core/Bounds.h"

#include <cmath>

namespace gx {

Bounds Bounds::Around(std::span<const Vector3> points) {
  if (points.empty()) return {};
  Bounds b{points[0], points[0]};
  for (const Vector3& p : points) {
    b.min = Vector3::Min(b.min, p);
    b.max = Vector3::Max(b.max, p);
  }
  return b;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  Vector3 c = m.MultiplyPoint3x4(center());
  Vector3 e = extents();
  // Half extents of the mapped box: the absolute matrix applied to the local half extents.
  Vector3 h;
  for (int r = 0; r < 3; ++r) h[r] = std::fabs(m(r, 0)) * e.x + std::fabs(m(r, 1)) * e.y + std::fabs(m(r, 2)) * e.z;
  return {c - h, c + h};
}

}  // namespace gx
