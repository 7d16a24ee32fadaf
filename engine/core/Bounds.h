// An axis-aligned box, kept by its corners: a mesh's box in its own space, a collider's in the world.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace gx {

struct Bounds {
  Vector3 min, max;

  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 extents() const { return (max - min) * 0.5f; }
  Vector3 size() const { return max - min; }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  // The smallest box around the points; an empty list gives the zero box.
  static Bounds Around(std::span<const Vector3> points);
  // The box around this one mapped through a matrix.
  Bounds Transformed(const Matrix4x4& m) const;
};

}  // namespace gx
