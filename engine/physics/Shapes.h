// World-space forms of the collider shapes, and the overlap tests between them.
#pragma once

#include "engine/core/Math.h"

namespace gx {

struct WorldSphere {
  Vector3 center;
  float radius = 0;
};

// An oriented box: unit axes and the half extent along each.
struct WorldBox {
  Vector3 center;
  Vector3 axis[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 halfExtents;
};

struct Triangle {
  Vector3 a, b, c;
};

namespace Overlap {
bool SphereSphere(const WorldSphere& s, const WorldSphere& t);
bool SphereBox(const WorldSphere& s, const WorldBox& b);
bool BoxBox(const WorldBox& a, const WorldBox& b);
bool SphereTriangle(const WorldSphere& s, const Triangle& t);
bool BoxTriangle(const WorldBox& b, const Triangle& t);
Vector3 ClosestPointOnTriangle(Vector3 p, const Triangle& t);
}  // namespace Overlap

}  // namespace gx
