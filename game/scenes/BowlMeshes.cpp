/*
 * Builds flat meshes in the z = 0 plane from lists of positions, colours and triangle indices.
 * Round shapes take their points from OnCircle, while streaks are plain four-cornered strips. Ring
 * and Disc write their own texture coordinates; Sparkles and Streaks hand their lists to Finish,
 * which gives every vertex the same one. No state is kept between calls, and each call returns a
 * new mesh.
 */
#include "game/scenes/BowlMeshes.h"

#include <cmath>
#include <vector>

#include "engine/gfx/Mesh.h"

namespace gx::BowlMeshes {

namespace {
constexpr float kTau = 6.2831853f;

// k may equal segments: that gives a full turn and lands on the k = 0 point again, up to rounding.
// segments must not be 0, as it divides. With k = 1, segments = 4 and r = 2 the result is (0, 2,
// 0).
Vector3 OnCircle(int k, int segments, float r) {
  const float a = kTau * static_cast<float>(k) / static_cast<float>(segments);
  return {std::cos(a) * r, std::sin(a) * r, 0};
}

std::shared_ptr<Mesh> Finish(const char* name, const std::vector<Vector3>& v, const std::vector<Color>& c,
                             const std::vector<int>& tris) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  mesh->SetVertices(v);
  mesh->SetColors(c);
  // With a single texture coordinate for all vertices, only the vertex colours vary over the
  // shape.
  mesh->SetUVs(std::vector<Vector2>(v.size(), Vector2{0.5f, 0.5f}));
  mesh->SetTriangles(tris);
  // Normals and bounds are worked out from the vertices and triangles, so both must be set first.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}
}  // namespace

std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, Color inner, Color outer, int segments) {
  std::vector<Vector3> v;
  std::vector<Color> c;
  std::vector<Vector2> uv;
  std::vector<int> tris;
  // One pair more than there are segments: the last repeats the first position but has u = 1, so
  // the texture doesn't run backwards over the closing segment. Inner points have even indices and
  // outer points odd ones; 96 segments give 194 vertices.
  for (int k = 0; k <= segments; ++k) {
    v.push_back(OnCircle(k, segments, innerRadius));
    v.push_back(OnCircle(k, segments, outerRadius));
    c.push_back(inner);
    c.push_back(outer);
    const float u = static_cast<float>(k) / static_cast<float>(segments);
    uv.push_back({u, 0});
    uv.push_back({u, 1});
  }
  for (int k = 0; k < segments; ++k) {
    const int a = 2 * k;
    // Counter-clockwise angles seen from −z wind clockwise: the face looks at the camera.
    tris.insert(tris.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "ring";
  mesh->SetVertices(v);
  mesh->SetColors(c);
  mesh->SetUVs(uv);
  mesh->SetTriangles(tris);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Mesh> Disc(float radius, Color centre, Color edge, int segments) {
  std::vector<Vector3> v{{0, 0, 0}};
  std::vector<Color> c{centre};
  std::vector<Vector2> uv{{0.5f, 0.5f}};
  std::vector<int> tris;
  for (int k = 0; k <= segments; ++k) {
    const Vector3 p = OnCircle(k, segments, radius);
    v.push_back(p);
    c.push_back(edge);
    // Maps the disc onto the texture's inscribed circle: the point (radius, 0) gets (1, 0.5). The
    // radius must not be 0.
    uv.push_back({0.5f + p.x / (2 * radius), 0.5f + p.y / (2 * radius)});
  }
  // Vertex 0 is the centre and the rim starts at 1. The last step uses vertex segments + 1, the
  // repeated rim point.
  for (int k = 1; k <= segments; ++k) tris.insert(tris.end(), {0, k + 1, k});
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "disc";
  mesh->SetVertices(v);
  mesh->SetColors(c);
  mesh->SetUVs(uv);
  mesh->SetTriangles(tris);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Mesh> Sparkles(float ringRadius, int count, float size, Color heart, Color tips) {
  std::vector<Vector3> v;
  std::vector<Color> c;
  std::vector<int> tris;
  for (int i = 0; i < count; ++i) {
    // Sizes and distances from the ring vary in a fixed pattern, so no two neighbours match.
    const float scale = size * (0.55f + 0.45f * static_cast<float>((i * 5) % 7) / 6.0f);
    // The remainder less 2 runs from -2 to 2, so the offset stays within 0.35 of the ring; i = 1
    // gives 0.175.
    const float off = 0.35f * static_cast<float>((i * 3) % 5 - 2) / 2.0f;
    // Odd steps of a doubled division put each sparkle in the middle of its share: four of them
    // stand at 45, 135, 225 and 315 degrees.
    const Vector3 at = OnCircle(2 * i + 1, 2 * count, ringRadius + off);
    const int base = static_cast<int>(v.size());
    v.push_back(at);
    c.push_back(heart);
    for (int k = 0; k < 8; ++k) {
      // Even corners are the four long tips; odd ones are drawn in to 28% to make the notches
      // between them.
      const float r = k % 2 == 0 ? scale : scale * 0.28f;
      v.push_back(at + OnCircle(k, 8, r));
      c.push_back(tips);
    }
    // The remainder closes the fan: at k = 7 the next corner is the first one again.
    for (int k = 0; k < 8; ++k) tris.insert(tris.end(), {base, base + 1 + (k + 1) % 8, base + 1 + k});
  }
  return Finish("sparkles", v, c, tris);
}

std::shared_ptr<Mesh> Streaks(float length, float near, float far, int perSide, Color colour) {
  std::vector<Vector3> v;
  std::vector<Color> c;
  std::vector<int> tris;
  // Same colour with alpha 0, so the blend changes only the opacity.
  const Color tail{colour.r, colour.g, colour.b, 0};
  for (int i = 0; i < 2 * perSide; ++i) {
    const int k = i % perSide;
    // A single streak per side sits halfway between near and far, which also avoids dividing by 0.
    const float u = perSide > 1 ? static_cast<float>(k) / static_cast<float>(perSide - 1) : 0.5f;
    // The first perSide streaks lie above the middle, the rest mirror them below. With near 2, far
    // 5 and perSide 4 the heights are 2, 3, 4 and 5.
    const float y = (i < perSide ? 1 : -1) * (near + (far - near) * u);
    // The factor cycles through 0.775, 0.55 and 1, while the start moves by 0, 0.6 and 1.2, so the
    // longest streak ends at length + 1.2.
    const float len = length * (0.55f + 0.45f * static_cast<float>((i * 2 + 1) % 3) / 2.0f);
    const float x0 = 0.6f * static_cast<float>(i % 3);
    const float h = 0.07f + 0.04f * static_cast<float>(i % 2);
    const int base = static_cast<int>(v.size());
    v.insert(v.end(), {{x0, y - h, 0}, {x0, y + h, 0}, {x0 + len, y + h * 0.3f, 0}, {x0 + len, y - h * 0.3f, 0}});
    c.insert(c.end(), {colour, colour, tail, tail});
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});  // clockwise on screen
  }
  return Finish("streaks", v, c, tris);
}

}  // namespace gx::BowlMeshes
