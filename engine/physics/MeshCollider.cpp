#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LocalSpace.h"

namespace gx {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv) {
  vertices_ = std::move(vertices);
  triangles_.clear();
  size_t n = vertices_.size(), dropped = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    auto ok = [n](int k) { return k >= 0 && static_cast<size_t>(k) < n; };
    if (ok(a) && ok(b) && ok(c)) triangles_.insert(triangles_.end(), {a, b, c});
    else ++dropped;
  }
  if (dropped > 0 || triangles.size() % 3 != 0)
    Log::Warning("MeshCollider on \"" + name() + "\": dropped " + std::to_string(dropped) +
                 " triangles with indices outside the " + std::to_string(n) + " vertices" +
                 (triangles.size() % 3 != 0 ? " and a trailing partial triangle" : ""));
  if (!uv.empty() && uv.size() != n) {
    Log::Warning("MeshCollider on \"" + name() + "\": " + std::to_string(uv.size()) + " uvs for " +
                 std::to_string(n) + " vertices; texture coordinates ignored");
    uv.clear();
  }
  uv_ = std::move(uv);
  UpdateLocalBounds();
}

void MeshCollider::SetVertices(const std::vector<Vector3>& vertices) {
  if (vertices.size() != vertices_.size()) {
    Log::Warning("MeshCollider on \"" + name() + "\": " + std::to_string(vertices.size()) +
                 " new positions for " + std::to_string(vertices_.size()) + " vertices; kept the old ones");
    return;
  }
  vertices_ = vertices;
  UpdateLocalBounds();
}

void MeshCollider::UpdateLocalBounds() {
  if (vertices_.empty()) {
    localMin_ = localMax_ = {};
    return;
  }
  localMin_ = localMax_ = vertices_[0];
  for (const Vector3& v : vertices_) {
    localMin_ = Vector3::Min(localMin_, v);
    localMax_ = Vector3::Max(localMax_, v);
  }
}

Bounds MeshCollider::bounds() const {
  return Bounds::Transformed(transform()->localToWorldMatrix(), localMin_, localMax_);
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  if (triangles_.empty()) return false;
  Matrix4x4 w2l = transform()->worldToLocalMatrix();
  LocalRay r = ToLocal(w2l, ray);
  // Bounds first: most rays miss the mesh altogether. An origin inside the bounds is fine here.
  float tb;
  int axis;
  float sign;
  bool inside = true;
  for (int i = 0; i < 3; ++i) inside = inside && r.origin[i] >= localMin_[i] && r.origin[i] <= localMax_[i];
  if (!inside && !RayBoxEntry(r, localMin_, localMax_, maxDistance, tb, axis, sign)) return false;

  float best = maxDistance;
  int bestTri = -1;
  float bu = 0, bv = 0;
  for (size_t i = 0; i < triangles_.size(); i += 3) {
    // Möller–Trumbore, both sides.
    const Vector3& a = vertices_[static_cast<size_t>(triangles_[i])];
    Vector3 e1 = vertices_[static_cast<size_t>(triangles_[i + 1])] - a;
    Vector3 e2 = vertices_[static_cast<size_t>(triangles_[i + 2])] - a;
    Vector3 p = Vector3::Cross(r.direction, e2);
    float det = Vector3::Dot(e1, p);
    if (std::fabs(det) < 1e-12f) continue;
    float inv = 1.0f / det;
    Vector3 s = r.origin - a;
    float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) continue;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(r.direction, q) * inv;
    if (v < 0 || u + v > 1) continue;
    float t = Vector3::Dot(e2, q) * inv;
    if (t < 0 || t > best) continue;
    best = t;
    bestTri = static_cast<int>(i / 3);
    bu = u;
    bv = v;
  }
  if (bestTri < 0) return false;

  size_t k = static_cast<size_t>(bestTri) * 3;
  int i0 = triangles_[k], i1 = triangles_[k + 1], i2 = triangles_[k + 2];
  const Vector3& a = vertices_[static_cast<size_t>(i0)];
  Vector3 n = NormalToWorld(w2l, Vector3::Cross(vertices_[static_cast<size_t>(i1)] - a, vertices_[static_cast<size_t>(i2)] - a));
  if (Vector3::Dot(n, ray.direction) > 0) n = -n;
  hit = {};
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  hit.normal = n;
  hit.collider = const_cast<MeshCollider*>(this);
  hit.triangleIndex = bestTri;
  hit.barycentricCoordinate = {1 - bu - bv, bu, bv};
  if (!uv_.empty()) {
    const Vector3& w = hit.barycentricCoordinate;
    hit.textureCoord = uv_[static_cast<size_t>(i0)] * w.x + uv_[static_cast<size_t>(i1)] * w.y + uv_[static_cast<size_t>(i2)] * w.z;
  }
  return true;
}

bool MeshCollider::AnyWorldTriangle(const std::function<bool(const Triangle&)>& f) const {
  Matrix4x4 m = transform()->localToWorldMatrix();
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    Triangle t{m.MultiplyPoint3x4(vertices_[static_cast<size_t>(triangles_[i])]),
               m.MultiplyPoint3x4(vertices_[static_cast<size_t>(triangles_[i + 1])]),
               m.MultiplyPoint3x4(vertices_[static_cast<size_t>(triangles_[i + 2])])};
    if (f(t)) return true;
  }
  return false;
}

}  // namespace gx
