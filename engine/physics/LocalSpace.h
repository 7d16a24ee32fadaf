// Ray casts in a collider's own space: the ray is mapped by the world-to-local matrix without
// renormalising its direction, so a hit's parameter is its world distance in both spaces.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace gx {

struct LocalRay {
  Vector3 origin, direction;
  Vector3 GetPoint(float t) const { return origin + direction * t; }
};

inline LocalRay ToLocal(const Matrix4x4& worldToLocal, const Ray& ray) {
  return {worldToLocal.MultiplyPoint3x4(ray.origin), worldToLocal.MultiplyVector(ray.direction)};
}

// A local normal in world space: the inverse transpose of local-to-world, that is the transpose of
// world-to-local.
inline Vector3 NormalToWorld(const Matrix4x4& worldToLocal, Vector3 n) {
  Vector3 w;
  for (int i = 0; i < 3; ++i) w[i] = worldToLocal(0, i) * n.x + worldToLocal(1, i) * n.y + worldToLocal(2, i) * n.z;
  return w.normalized();
}

// Entry parameter of a ray into an axis-aligned box, or false when it misses, starts inside or the
// entry lies beyond maxT. `axis` is the axis of the entry face and `sign` its side (-1 or +1).
bool RayBoxEntry(const LocalRay& ray, Vector3 lo, Vector3 hi, float maxT, float& t, int& axis, float& sign);

}  // namespace gx
