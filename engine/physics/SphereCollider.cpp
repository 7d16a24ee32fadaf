/*
 * Places the sphere in world space afresh on each call and answers bounds and ray queries from
 * that form.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace gx {

WorldSphere SphereCollider::world() const {
  Transform* t = transform();
  Vector3 s = t->lossyScale();
  // Absolute values keep the radius positive under mirroring: scale (1, -3, 2) turns 0.5 into 1.5.
  float k = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
  return {t->TransformPoint(center), std::fabs(radius) * k};
}

Bounds SphereCollider::bounds() const {
  WorldSphere w = world();
  Vector3 r{w.radius, w.radius, w.radius};
  return {w.center - r, w.center + r};
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  WorldSphere w = world();
  Vector3 m = ray.origin - w.center;
  float b = Vector3::Dot(m, ray.direction);
  float c = m.sqrMagnitude() - w.radius * w.radius;
  if (c <= 0) return false;  // starts inside
  if (b > 0) return false;   // outside and pointing away
  // Needs a unit ray direction. From 5 units away towards radius 1, b = -5 and c = 24 give t = 4.
  float disc = b * b - c;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;
  hit = {};
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = (hit.point - w.center).normalized();
  hit.collider = const_cast<SphereCollider*>(this);
  return true;
}

}  // namespace gx
