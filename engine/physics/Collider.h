// Base of the colliders: shapes attached to an object, in world space through its Transform.
// A collider takes part in ray casts and sensor checks while it is enabled and its object active;
// `isSensor` makes it a sensor volume that reports overlaps (see Sensors.h).
// Enabled colliders of running scenes are kept in one registry, so queries never walk the tree.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace gx {

// An axis-aligned box in world space.
struct Bounds {
  Vector3 min, max;
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
           min.z <= o.max.z && max.z >= o.min.z;
  }
  // The box around `local` (given by its corners) mapped through a matrix.
  static Bounds Transformed(const Matrix4x4& m, Vector3 localMin, Vector3 localMax);
};

class Collider : public Component {
 public:
  enum class Shape { Sphere, Box, Mesh };

  bool isSensor = false;

  ~Collider() override;
  virtual Shape shape() const = 0;

  // Nearest hit along the ray within maxDistance. A ray that starts inside a sphere or box misses it.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  virtual Bounds bounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Colliders that are enabled in a running scene, in the order they were enabled.
  static const std::vector<Collider*>& All();

 protected:
  Collider() = default;
  Collider(const Collider& o);
};

}  // namespace gx
