#include "game/scenes/BowlMeshes.h"

#include <cmath>
#include <vector>

#include "engine/gfx/Mesh.h"

namespace gx::BowlMeshes {

namespace {
constexpr float kTau = 6.2831853f;

Vector3 OnCircle(int k, int segments, float r) {
  const float a = kTau * static_cast<float>(k) / static_cast<float>(segments);
  return {std::cos(a) * r, std::sin(a) * r, 0};
}
}  // namespace

std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, Color inner, Color outer, int segments) {
  std::vector<Vector3> v;
  std::vector<Color> c;
  std::vector<Vector2> uv;
  std::vector<int> tris;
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
    uv.push_back({0.5f + p.x / (2 * radius), 0.5f + p.y / (2 * radius)});
  }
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

}  // namespace gx::BowlMeshes
