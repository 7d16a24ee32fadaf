/*
 * Slab test: narrows the ray's parameter interval one axis at a time and reports the face it
 * crosses last on the way in.
 */
#include "engine/physics/LocalSpace.h"

#include <cmath>

namespace gx {

bool RayBoxEntry(const LocalRay& ray, Vector3 lo, Vector3 hi, float maxT, float& t, int& axis, float& sign) {
  float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
  axis = 0;
  sign = -1;
  for (int i = 0; i < 3; ++i) {
    float o = ray.origin[i], d = ray.direction[i];
    if (std::fabs(d) < 1e-12f) {
      if (o < lo[i] || o > hi[i]) return false;
      continue;
    }
    float t0 = (lo[i] - o) / d, t1 = (hi[i] - o) / d;
    float s = -1;
    // A ray going in the negative direction enters by the high face, whose outward side is +1.
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    if (t0 > tNear) {
      tNear = t0;
      axis = i;
      sign = s;
    }
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return false;
  }
  if (tNear < 0 || tNear > maxT) return false;
  t = tNear;
  return true;
}

}  // namespace gx
