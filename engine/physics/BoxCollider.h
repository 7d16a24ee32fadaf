// A box of a local size around a local centre, turned and scaled with its object.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"

namespace gx {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  Shape shape() const override { return Shape::Box; }
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
  WorldBox world() const;
};

}  // namespace gx
