#include "game/sim/RidingSpot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace gx {

namespace {

// Half a tilt is at most 10 degrees (0.175 rad): there the series below are exact to float
// precision (the next terms are under 1e-8), at a fraction of std::sin and std::cos.
static_assert(RidingSpot::kMaxTilt <= 20, "the series hold for half-angles up to 10 degrees");
void SinCosOfSmall(float h, float& s, float& c) {
  const float h2 = h * h;
  s = h * (1 - h2 * (1.0f / 6) * (1 - h2 * (1.0f / 20)));
  c = 1 - h2 * 0.5f * (1 - h2 * (1.0f / 12) * (1 - h2 * (1.0f / 30)));
}

}  // namespace

RidingSpot RidingSpot::Draw(int vertex, int xmax, bool allow3dRotation) {
  RidingSpot s;
  s.v = vertex;
  const float r1 = Random::Range(0.0f, 1.0f);
  const float r2 = Random::Range(0.0f, 1.0f);
  const float root = std::sqrt(r1);  // the square root spreads the points evenly over the area
  s.rPart1 = 1 - root;
  s.rPart2 = (1 - r2) * root;
  s.rPart3 = r2 * root;
  s.p2IndexDelta = Random::Range(0, 2) == 0 ? xmax : 1;
  s.p3IndexDelta = xmax + 1;
  s.zdelta = -Random::Range(0.0f, 0.05f);
  s.zrotation = Random::Range(0.0f, 360.0f);
  s.allow3dRotation = allow3dRotation;
  return s;
}

bool RidingSpot::Fits(size_t vertexCount) const {
  const int64_t last = static_cast<int64_t>(v) + std::max(p2IndexDelta, p3IndexDelta);
  return v >= 0 && p2IndexDelta >= 0 && p3IndexDelta >= 0 && last < static_cast<int64_t>(vertexCount);
}

Vector3 RidingSpot::Position(std::span<const Vector3> verts) const {
  const Vector3 a = verts[static_cast<size_t>(v)];
  const Vector3 b = verts[static_cast<size_t>(v + p2IndexDelta)];
  const Vector3 c = verts[static_cast<size_t>(v + p3IndexDelta)];
  Vector3 p = a * rPart1 + b * rPart2 + c * rPart3;
  p.z = zdelta + p.z - kLift;
  return p;
}

Vector3 RidingSpot::TiltAngles(std::span<const Vector3> verts) const {
  const float az = verts[static_cast<size_t>(v)].z;
  const float bz = verts[static_cast<size_t>(v + p2IndexDelta)].z;
  const float cz = verts[static_cast<size_t>(v + p3IndexDelta)].z;
  return {Mathf::Clamp((bz - az) * kTiltPerDepth, -kMaxTilt, kMaxTilt),
          Mathf::Clamp((cz - az) * kTiltPerDepth, -kMaxTilt, kMaxTilt), zrotation};
}

Quaternion RidingSpot::TiltRotation(std::span<const Vector3> verts, Quaternion spin) const {
  const Vector3 a = TiltAngles(verts);
  const float hx = a.x * Mathf::Deg2Rad * 0.5f, hy = a.y * Mathf::Deg2Rad * 0.5f;
  float sx, cx, sy, cy;
  SinCosOfSmall(hx, sx, cx);
  SinCosOfSmall(hy, sy, cy);
  // About y, then x, as Euler composes them; z (the spin) comes last.
  const Quaternion yx{cy * sx, sy * cx, -sy * sx, cy * cx};
  return yx * spin;
}

}  // namespace gx
