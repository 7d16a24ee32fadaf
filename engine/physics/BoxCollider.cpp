/*
 * Answers ray casts and bounds for a box by working in the object's local space, and hands out a
 * world-space version of it for overlap checks.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/LocalSpace.h"

namespace gx {

namespace {
Vector3 HalfSize(Vector3 size) {
  // A negative size counts as its absolute value, so the low corner never passes the high one.
  return {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
}
}  // namespace

WorldBox BoxCollider::world() const {
  Matrix4x4 m = transform()->localToWorldMatrix();
  WorldBox b;
  b.center = m.MultiplyPoint3x4(center);
  Vector3 h = HalfSize(size);
  for (int i = 0; i < 3; ++i) {
    Vector3 col{m(0, i), m(1, i), m(2, i)};
    float len = col.magnitude();
    // A matrix column's length is the scale on that axis: size 2 under scale 3 gives half extent 1
    // * 3 = 3. A column flattened to zero has no direction, so the plain axis stands in.
    b.axis[i] = len > 1e-12f ? col / len : Vector3{i == 0 ? 1.f : 0.f, i == 1 ? 1.f : 0.f, i == 2 ? 1.f : 0.f};
    b.halfExtents[i] = h[i] * len;
  }
  return b;
}

Bounds BoxCollider::bounds() const {
  Vector3 h = HalfSize(size);
  return Bounds{center - h, center + h}.Transformed(transform()->localToWorldMatrix());
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Matrix4x4 w2l = transform()->worldToLocalMatrix();
  LocalRay local = ToLocal(w2l, ray);
  Vector3 h = HalfSize(size);
  float t;
  int axis;
  float sign;
  if (!RayBoxEntry(local, center - h, center + h, maxDistance, t, axis, sign)) return false;
  Vector3 n;
  n[axis] = sign;
  // Reached only on a hit; a miss leaves the caller's record as it was.
  hit = {};
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = NormalToWorld(w2l, n);
  hit.collider = const_cast<BoxCollider*>(this);
  return true;
}

}  // namespace gx
