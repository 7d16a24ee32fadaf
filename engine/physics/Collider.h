// Base of the colliders: shapes attached to an object, in world space through its Transform.
// A collider takes part in ray casts and sensor checks while it is enabled and its object active;
// `isSensor` makes it a sensor volume that reports overlaps (see Sensors.h).
// Enabled colliders of running scenes are kept in one registry, so queries never walk the tree.
#pragma once

#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace gx {

class Collider : public Component {
 public:
  enum class Shape { Sphere, Box, Mesh };

  bool isSensor = false;

  ~Collider() override;
  virtual Shape shape() const = 0;

  // Nearest hit along the ray within maxDistance. A ray that starts inside a sphere or box misses it.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  virtual Bounds bounds() const = 0;  // in world space

  void OnEnable() override;
  void OnDisable() override;

  // Colliders that are enabled in a running scene, in the order they were enabled.
  static const std::vector<Collider*>& All();

 protected:
  Collider() = default;
  Collider(const Collider& o);
};

}  // namespace gx
