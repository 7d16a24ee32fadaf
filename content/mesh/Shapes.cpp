/*
 * Builds indexed triangle meshes for a set of solid shapes. Lathe turns a profile of (radius, z)
 * points around the z axis, and Extrude gives a flat outline two domed caps and a wall; the other
 * shape functions compute a profile or outline for one of these. Both builders append vertices
 * first and then pass index triples to Mesh::Triangle, which settles the winding from an outward
 * hint. Smooth shapes finish with ComputeNormals, while faceted ones store normals as they go.
 * Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
 */
#include <algorithm>
#include <cmath>

#include "content/mesh/Mesh.h"

namespace gx::content {

namespace {
constexpr float Pi = 3.14159265f;

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector has no direction, so it becomes -z instead of dividing by zero.
Vector3 Normalized(Vector3 v) {
  float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return l > 0 ? Vector3(v.x / l, v.y / l, v.z / l) : Vector3(0, 0, -1);
}
}  // namespace

namespace {
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

// Accepts the corners in either order: b and c trade places when the triangle's cross product
// points against `outward`. Only the sign of the dot product counts, so the hint may be rough and
// of any length. The vertices must already be in the mesh.
void Mesh::Triangle(uint16_t a, uint16_t b, uint16_t c, Vector3 outward) {
  Vector3 n = Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  if (Dot(n, outward) < 0) std::swap(b, c);
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

// Sums unnormalised cross products, whose length is twice the triangle's area, so large faces
// weigh more and zero-area ones add nothing. Smoothing happens only where triangles share an
// index; a crease needs duplicated vertices.
void Mesh::ComputeNormals() {
  for (MeshVertex& v : vertices) v.normal = Vector3(0, 0, 0);
  // Written as i + 2 < size because size() - 2 would wrap around on an empty list.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    Vector3 n = Cross(b.position - a.position, c.position - a.position);
    a.normal = a.normal + n;
    b.normal = b.normal + n;
    c.normal = c.normal + n;
  }
  for (MeshVertex& v : vertices) v.normal = Normalized(v.normal);
}

// Leaves the indices alone, so a mirroring matrix would turn the winding inward. Normals stay
// right under rotation and uniform scale only.
void Mesh::Transform(const Matrix4x4& m) {
  for (MeshVertex& v : vertices) {
    v.position = m.MultiplyPoint3x4(v.position);
    // Subtracting the transformed origin cancels the translation, which must not bend a direction.
    Vector3 n = m.MultiplyPoint3x4(v.normal) - m.MultiplyPoint3x4(Vector3(0, 0, 0));
    v.normal = Normalized(n);
  }
}

// Needs at least two profile points, because v is divided by rows - 1.
Mesh Lathe(const std::vector<Vector2>& profile, int segments, bool flat) {
  Mesh m;
  int rows = int(profile.size());
  auto point = [&](int s, int r) {
    float a = 2 * Pi * float(s) / float(segments);
    return Vector3(profile[r].x * std::cos(a), profile[r].x * std::sin(a), profile[r].y);
  };
  // The profile runs from the -z end to the +z end, so (dz, -dr) of a segment points out.
  auto outward = [&](float s, int r) {
    float a = 2 * Pi * s / float(segments);
    float dr = profile[r + 1].x - profile[r].x, dz = profile[r + 1].y - profile[r].y;
    return Vector3(dz * std::cos(a), dz * std::sin(a), -dr);
  };
  if (!flat) {
    // Each row has segments + 1 vertices: the last repeats the first position with u = 1, so the
    // texture does not run backwards across the final quad.
    for (int r = 0; r < rows; ++r)
      for (int s = 0; s <= segments; ++s)
        m.vertices.push_back({point(s, r), {}, {float(s) / float(segments), float(r) / float(rows - 1)}});
    for (int r = 0; r + 1 < rows; ++r)
      for (int s = 0; s < segments; ++s) {
        // With 16 segments a row holds 17 vertices, so r = 1, s = 2 gives a = 19, b = 20 and, one
        // row on, c = 36, d = 37.
        uint16_t a = uint16_t(r * (segments + 1) + s), b = uint16_t(a + 1), c = uint16_t(a + segments + 1),
                 d = uint16_t(c + 1);
        Vector3 out = outward(float(s) + 0.5f, r);
        m.Triangle(a, c, b, out);
        m.Triangle(b, c, d, out);
      }
    m.ComputeNormals();
    return m;
  }
  // Faceted: every quad between two profile points and two angles is flat and keeps one normal.
  // At the axis a quad narrows to a triangle; its zero-area half is left out.
  for (int r = 0; r + 1 < rows; ++r)
    for (int s = 0; s < segments; ++s) {
      // Bit 0 of the corner number picks the angle and bit 1 the profile row; the texture
      // coordinates below decode k the same way.
      Vector3 p[4] = {point(s, r), point(s + 1, r), point(s, r + 1), point(s + 1, r + 1)};
      Vector3 out = outward(float(s) + 0.5f, r);
      Vector3 n = Normalized(out);
      uint16_t base = uint16_t(m.vertices.size());
      for (int k = 0; k < 4; ++k)
        m.vertices.push_back({p[k], n, {float(s + (k & 1)) / float(segments), float(r + (k >> 1)) / float(rows - 1)}});
      auto area = [&](int a, int b, int c) {
        Vector3 x = Cross(p[b] - p[a], p[c] - p[a]);
        return std::sqrt(x.x * x.x + x.y * x.y + x.z * x.z);
      };
      // When row r lies on the axis, corners 0 and 1 coincide and this triangle is dropped; when
      // row r + 1 does, corners 2 and 3 coincide and the next one is.
      if (area(0, 2, 1) > 1e-7f) m.Triangle(base, uint16_t(base + 2), uint16_t(base + 1), out);
      if (area(1, 2, 3) > 1e-7f) m.Triangle(uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 3), out);
    }
  return m;
}

Mesh Sphere(int segments, int rings) {
  std::vector<Vector2> profile;
  for (int r = 0; r <= rings; ++r) {
    float a = Pi * float(r) / float(rings);
    profile.push_back({0.5f * std::sin(a), -0.5f * std::cos(a)});
  }
  return Lathe(profile, segments, false);
}

Mesh Capsule(float length, float radius, int segments) {
  // Axis along z while building, then laid along x so sprinkles lie flat on the slime.
  std::vector<Vector2> profile;
  // Needs segments of at least 4, or the angles below divide by zero. With 12, each cap gets 3
  // steps and 4 points.
  int cap = segments / 4;
  // Half of the straight part: length 1 and radius 0.2 give 0.3, so the tips reach 0.5.
  float half = length / 2 - radius;
  for (int i = 0; i <= cap; ++i) {
    float a = 0.5f * Pi * float(i) / float(cap);
    profile.push_back({radius * std::sin(a), -half - radius * std::cos(a)});
  }
  for (int i = 0; i <= cap; ++i) {
    float a = 0.5f * Pi * float(i) / float(cap);
    profile.push_back({radius * std::cos(a), half + radius * std::sin(a)});
  }
  Mesh m = Lathe(profile, segments, false);
  Matrix4x4 rot = Matrix4x4::identity();
  // A quarter turn about y. One of the two swapped terms is negative, which makes it a rotation
  // rather than a mirror and keeps the winding outward.
  rot(0, 0) = 0;
  rot(0, 2) = 1;
  rot(2, 0) = -1;
  rot(2, 2) = 0;
  m.Transform(rot);
  return m;
}

Mesh Disc(float thickness, int segments) {
  float h = thickness / 2;
  return Lathe({{0, -h}, {0.5f, -h}, {0.5f, h}, {0, h}}, segments, true);
}

Mesh Coin(int segments) {
  // A raised rim around a slightly sunken face, on both sides.
  float t = 0.07f;
  std::vector<Vector2> p = {{0, -t + 0.015f},  {0.40f, -t + 0.015f}, {0.44f, -t},         {0.5f, -t + 0.02f},
                            {0.5f, t - 0.02f}, {0.44f, t},           {0.40f, t - 0.015f}, {0, t - 0.015f}};
  return Lathe(p, segments, true);
}

Mesh Gem(int facets) {
  // A brilliant cut: table, crown, girdle and a pointed pavilion, table toward the viewer.
  std::vector<Vector2> p = {{0, -0.32f}, {0.28f, -0.32f}, {0.5f, -0.12f}, {0.5f, -0.06f}, {0, 0.5f}};
  return Lathe(p, facets, true);
}

// The outline must run counter-clockwise and be visible from the origin all the way round, since
// the caps fan out from there. Coordinates within -0.5 to 0.5 map to texture coordinates 0 to 1.
Mesh Extrude(const std::vector<Vector2>& outline, float thickness, float puff) {
  Mesh m;
  int n = int(outline.size());
  float h = thickness / 2;
  float maxR = 0;
  for (Vector2 p : outline) maxR = std::max(maxR, std::sqrt(p.x * p.x + p.y * p.y));
  auto uv = [&](Vector2 p) { return Vector2(p.x + 0.5f, p.y + 0.5f); };
  // Front (-z) and back (+z) caps: a fan from the domed centre, in two rings so the dome is soft.
  for (int side = 0; side < 2; ++side) {
    float z = side == 0 ? -h : h, dz = side == 0 ? -puff : puff;
    uint16_t centre = uint16_t(m.vertices.size());
    m.vertices.push_back({{0, 0, z + dz}, {}, {0.5f, 0.5f}});
    uint16_t mid = uint16_t(m.vertices.size());
    // For thickness 0.22 and puff 0.06 the front rim is at z = -0.11, this ring at -0.155 and the
    // centre at -0.17.
    for (Vector2 p : outline) m.vertices.push_back({{p.x * 0.6f, p.y * 0.6f, z + dz * 0.75f}, {}, uv(p * 0.6f)});
    uint16_t rim = uint16_t(m.vertices.size());
    for (Vector2 p : outline) m.vertices.push_back({{p.x, p.y, z}, {}, uv(p)});
    Vector3 out(0, 0, side == 0 ? -1.0f : 1.0f);
    for (int i = 0; i < n; ++i) {
      uint16_t a = uint16_t(i), b = uint16_t((i + 1) % n);
      m.Triangle(centre, uint16_t(mid + a), uint16_t(mid + b), out);
      m.Triangle(uint16_t(mid + a), uint16_t(rim + a), uint16_t(mid + b), out);
      m.Triangle(uint16_t(mid + b), uint16_t(rim + a), uint16_t(rim + b), out);
    }
  }
  // Sides.
  uint16_t s0 = uint16_t(m.vertices.size());
  // The rim points are added again, front at even offsets and back at odd ones, so cap and wall
  // normals are not averaged across the edge.
  for (int i = 0; i < n; ++i) {
    m.vertices.push_back({{outline[i].x, outline[i].y, -h}, {}, {float(i) / float(n), 0}});
    m.vertices.push_back({{outline[i].x, outline[i].y, h}, {}, {float(i) / float(n), 1}});
  }
  for (int i = 0; i < n; ++i) {
    uint16_t a = uint16_t(s0 + 2 * i), b = uint16_t(s0 + 2 * ((i + 1) % n));
    Vector2 e = outline[(i + 1) % n] - outline[i];
    Vector3 out(e.y, -e.x, 0);  // the outline runs counter-clockwise
    m.Triangle(a, uint16_t(a + 1), b, out);
    m.Triangle(b, uint16_t(a + 1), uint16_t(b + 1), out);
  }
  m.ComputeNormals();
  return m;
}

Mesh Star(int points, float innerRatio) {
  std::vector<Vector2> outline;
  for (int i = 0; i < points * 2; ++i) {
    // Five points give ten corners 36 degrees apart, starting with a tip at the top; even corners
    // are tips, odd ones notches.
    float a = Pi / 2 + Pi * float(i) / float(points);
    float r = (i % 2 ? innerRatio : 1.0f) * 0.5f;
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return Extrude(outline, 0.22f, 0.06f);
}

Mesh Flower(int petals, int steps) {
  // Round petals: the radius swells and shrinks `petals` times around.
  std::vector<Vector2> outline;
  for (int i = 0; i < steps; ++i) {
    float a = Pi / 2 + 2 * Pi * float(i) / float(steps);
    // The absolute cosine repeats every 2 * Pi / petals, and the radius swings between 0.5 at a
    // petal's tip and 0.275 between petals.
    float r = 0.5f * (0.55f + 0.45f * std::fabs(std::cos(float(petals) * (a - Pi / 2) / 2)));
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return Extrude(outline, 0.2f, 0.08f);
}

Mesh Heart(int steps) {
  std::vector<Vector2> outline;
  for (int i = 0; i < steps; ++i) {
    float t = 2 * Pi * float(i) / float(steps);
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // Shifts and scales the curve to fit within 0.5 of the origin: the bottom point, y = -17,
    // lands at about -0.43.
    outline.push_back({x / 34.0f, (y + 2.5f) / 34.0f});
  }
  // The parametric curve runs clockwise; the extrusion wants counter-clockwise.
  std::reverse(outline.begin(), outline.end());
  return Extrude(outline, 0.24f, 0.07f);
}

}  // namespace gx::content
