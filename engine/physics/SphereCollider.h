// A sphere around a local centre. Scale grows the radius by the largest axis of the object's scale.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"

namespace gx {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
 public:
  Vector3 center;
  float radius = 0.5f;

  Shape shape() const override { return Shape::Sphere; }
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
  WorldSphere world() const;
};

}  // namespace gx
