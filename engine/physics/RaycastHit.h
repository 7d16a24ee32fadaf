// What a ray cast reports about the nearest collider it hit.
#pragma once

#include "engine/core/Math.h"

namespace gx {

class Collider;
class Transform;

struct RaycastHit {
  Vector3 point;       // world space
  Vector3 normal;      // world space, unit length, facing the ray's origin
  float distance = 0;  // from the ray's origin, world units
  Collider* collider = nullptr;
  Vector3 barycentricCoordinate;  // weights of the hit triangle's corners (mesh colliders)
  Vector2 textureCoord;           // interpolated uv at the hit (mesh colliders with uvs)
  int triangleIndex = -1;         // index of the hit triangle (mesh colliders), else -1

  Transform* transform() const;
};

}  // namespace gx
