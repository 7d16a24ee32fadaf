/*
 * Tests whether world-space spheres, oriented boxes and triangles overlap. The sphere tests
 * compare squared distances, which needs no square root, while the box tests project both shapes
 * on candidate axes and stop at the first that parts them. Shapes that just touch count as
 * overlapping, and no state is kept between calls.
 */
#include "engine/physics/Shapes.h"

#include <cmath>

namespace gx::Overlap {

namespace {
// Half length of the box's shadow on an axis.
float BoxRadius(const WorldBox& b, Vector3 axis) {
  // The result grows with the axis' length, so compare it only with projections on the same axis.
  // Half extents (1, 2, 3) on world axes give 2 along (0, 1, 0) and 4 along (0, 2, 0).
  return b.halfExtents.x * std::fabs(Vector3::Dot(b.axis[0], axis)) +
         b.halfExtents.y * std::fabs(Vector3::Dot(b.axis[1], axis)) +
         b.halfExtents.z * std::fabs(Vector3::Dot(b.axis[2], axis));
}

// True when the box and the triangle are apart along this axis (an axis of ~zero length separates nothing).
bool SeparatedOn(Vector3 axis, const WorldBox& b, const Triangle& t) {
  if (axis.sqrMagnitude() < 1e-12f) return false;
  float c = Vector3::Dot(b.center, axis);
  float p0 = Vector3::Dot(t.a, axis) - c, p1 = Vector3::Dot(t.b, axis) - c, p2 = Vector3::Dot(t.c, axis) - c;
  float lo = std::min(p0, std::min(p1, p2)), hi = std::max(p0, std::max(p1, p2));
  float r = BoxRadius(b, axis);
  return lo > r || hi < -r;
}
}  // namespace

bool SphereSphere(const WorldSphere& s, const WorldSphere& t) {
  float r = s.radius + t.radius;
  return (s.center - t.center).sqrMagnitude() <= r * r;
}

bool SphereBox(const WorldSphere& s, const WorldBox& b) {
  Vector3 d = s.center - b.center;
  Vector3 closest = b.center;
  for (int i = 0; i < 3; ++i) {
    float e = b.halfExtents[i];
    // A sphere centre inside the box is not clamped and ends up at distance zero, which counts as
    // a hit.
    closest += b.axis[i] * Mathf::Clamp(Vector3::Dot(d, b.axis[i]), -e, e);
  }
  return (s.center - closest).sqrMagnitude() <= s.radius * s.radius;
}

bool BoxBox(const WorldBox& a, const WorldBox& b) {
  Vector3 d = b.center - a.center;
  auto separated = [&](Vector3 axis) {
    // Parallel edges have a cross product near zero, where both sides of the comparison would be
    // rounding noise.
    if (axis.sqrMagnitude() < 1e-12f) return false;
    return std::fabs(Vector3::Dot(d, axis)) > BoxRadius(a, axis) + BoxRadius(b, axis);
  };
  for (int i = 0; i < 3; ++i)
    if (separated(a.axis[i]) || separated(b.axis[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Vector3::Cross(a.axis[i], b.axis[j]))) return false;
  return true;
}

Vector3 ClosestPointOnTriangle(Vector3 p, const Triangle& t) {
  // Voronoi regions of the corners, then the edges, then the face.
  Vector3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
  float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return t.a;
  Vector3 bp = p - t.b;
  float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return t.b;
  float vc = d1 * d4 - d3 * d2;
  // With a at the origin, b = (4, 0, 0) and p = (1, -2, 0), d1 is 4 and d3 is -12, so 4 / 16 =
  // 0.25 gives (1, 0, 0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - t.c;
  float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return t.c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = va + vb + vc;
  if (std::fabs(denom) < 1e-20f) return t.a;  // degenerate triangle
  float v = vb / denom, w = vc / denom;
  return t.a + ab * v + ac * w;
}

bool SphereTriangle(const WorldSphere& s, const Triangle& t) {
  return (ClosestPointOnTriangle(s.center, t) - s.center).sqrMagnitude() <= s.radius * s.radius;
}

bool BoxTriangle(const WorldBox& b, const Triangle& t) {
  Vector3 edges[3] = {t.b - t.a, t.c - t.b, t.a - t.c};
  for (int i = 0; i < 3; ++i)
    if (SeparatedOn(b.axis[i], b, t)) return false;
  // The triangle's normal; with the box's three axes and the nine edge pairs that makes thirteen
  // candidates.
  if (SeparatedOn(Vector3::Cross(edges[0], edges[1]), b, t)) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (SeparatedOn(Vector3::Cross(b.axis[i], edges[j]), b, t)) return false;
  return true;
}

}  // namespace gx::Overlap
