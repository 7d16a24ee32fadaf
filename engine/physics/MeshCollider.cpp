/*
 * Casts rays against a triangle mesh and hands its triangles out in world space. The accessors
 * choose between the collider's own arrays and a mesh owned elsewhere, and the queries read the
 * shape through them each time, so nothing derived from an outside mesh is cached. Raycast narrows
 * the work in stages: the local bounds, a cheap sign test per triangle, then the exact
 * intersection, keeping the nearest hit. Indices of an outside mesh are checked during each query,
 * whereas SetMesh filters the own arrays once.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/LocalSpace.h"

namespace gx {

namespace {
// The accessors return references, so an absent mesh needs empty arrays that outlive the call.
const std::vector<Vector3> kNoVertices;
const std::vector<int> kNoTriangles;
const std::vector<Vector2> kNoUVs;
}  // namespace

// An explicit sharedMesh wins over the MeshFilter's. Null can also mean that there is no mesh at
// all, which callers treat as an empty shape.
const Mesh* MeshCollider::source() const {
  if (own_) return nullptr;
  if (sharedMesh) return sharedMesh.get();
  auto* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
  return filter ? filter->sharedMesh.get() : nullptr;
}

const std::vector<Vector3>& MeshCollider::vertices() const {
  if (own_) return vertices_;
  const Mesh* m = source();
  return m ? m->vertices() : kNoVertices;
}

const std::vector<int>& MeshCollider::triangles() const {
  if (own_) return triangles_;
  const Mesh* m = source();
  return m ? m->triangles() : kNoTriangles;
}

const std::vector<Vector2>& MeshCollider::uv() const {
  if (own_) return uv_;
  const Mesh* m = source();
  // A mesh part way through a change of vertex count may hold uvs of the old count.
  return m && m->uv().size() == m->vertices().size() ? m->uv() : kNoUVs;
}

// Raycast rejects rays by these bounds, so an outside mesh whose bounds lag behind its vertices
// would lose hits.
Bounds MeshCollider::LocalBounds() const {
  if (own_) return local_;
  if (const Mesh* m = source()) return m->bounds();
  return {};
}

void MeshCollider::ClearMesh() {
  // The cached local bounds can stay, since they are read only while the own arrays are in use.
  own_ = false;
  vertices_.clear();
  triangles_.clear();
  uv_.clear();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv) {
  // Set even for empty arrays, which therefore mean a collider with no shape and not a return to
  // the shared mesh.
  own_ = true;
  vertices_ = std::move(vertices);
  triangles_.clear();
  size_t n = vertices_.size(), dropped = 0;
  // Kept triangles close up, so a hit's triangle index counts those and not the input: with input
  // triangle 0 dropped, input triangle 1 is reported as 0. Seven indices give two triangles and
  // one left over.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    auto ok = [n](int k) { return k >= 0 && static_cast<size_t>(k) < n; };
    if (ok(a) && ok(b) && ok(c))
      triangles_.insert(triangles_.end(), {a, b, c});
    else
      ++dropped;
  }
  if (dropped > 0 || triangles.size() % 3 != 0)
    Log::Warning("MeshCollider on \"" + name() + "\": dropped " + std::to_string(dropped) +
                 " triangles with indices outside the " + std::to_string(n) + " vertices" +
                 (triangles.size() % 3 != 0 ? " and a trailing partial triangle" : ""));
  if (!uv.empty() && uv.size() != n) {
    Log::Warning("MeshCollider on \"" + name() + "\": " + std::to_string(uv.size()) + " uvs for " + std::to_string(n) +
                 " vertices; texture coordinates ignored");
    uv.clear();
  }
  uv_ = std::move(uv);
  UpdateLocalBounds();
}

void MeshCollider::SetVertices(const std::vector<Vector3>& vertices) {
  // The equal count is what keeps the stored triangles and uvs valid. While an outside mesh is
  // followed there are no own positions to replace, so the call is refused as well.
  if (!own_ || vertices.size() != vertices_.size()) {
    Log::Warning("MeshCollider on \"" + name() + "\": " + std::to_string(vertices.size()) + " new positions for " +
                 std::to_string(vertices_.size()) + " vertices; kept the old ones");
    return;
  }
  vertices_ = vertices;
  UpdateLocalBounds();
}

void MeshCollider::UpdateLocalBounds() { local_ = Bounds::Around(vertices_); }

Bounds MeshCollider::bounds() const { return LocalBounds().Transformed(transform()->localToWorldMatrix()); }

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const std::vector<Vector3>& verts = vertices();
  const std::vector<int>& tris = triangles();
  if (tris.empty()) return false;
  Matrix4x4 w2l = transform()->worldToLocalMatrix();
  LocalRay r = ToLocal(w2l, ray);
  // Bounds first: most rays miss the mesh altogether. An origin inside the bounds is fine here.
  Bounds local = LocalBounds();
  Vector3 lo = local.min, hi = local.max;
  float tb;
  int axis;
  float sign;
  bool inside = true;
  // RayBoxEntry also returns false for a start inside the box, so that case is settled first;
  // otherwise rays starting within the bounds would miss the mesh.
  for (int i = 0; i < 3; ++i) inside = inside && r.origin[i] >= lo[i] && r.origin[i] <= hi[i];
  if (!inside && !RayBoxEntry(r, lo, hi, maxDistance, tb, axis, sign)) return false;

  const int nv = static_cast<int>(verts.size());
  // Starting at the limit lets one comparison handle both the range and the nearest hit so far.
  float best = maxDistance;
  int bestTri = -1;
  float bu = 0, bv = 0;
  // The vertices seen along the ray, on a plane across it: only a triangle that surrounds the ray
  // there can be hit, and that test is a few multiplications. A shared edge gives both triangles
  // the same value with opposite signs, so no ray slips between them.
  const Vector3 across =
      std::fabs(r.direction.x) < 0.9f * r.direction.magnitude() ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
  // Two directions perpendicular to the ray and to each other. They are not unit length, which is
  // harmless because only signs are taken from the projected points. The helper axis is x unless
  // the ray runs nearly along x, where the cross product would shrink towards zero.
  const Vector3 ux = Vector3::Cross(r.direction, across), uy = Vector3::Cross(r.direction, ux);
  // Keeps its capacity between casts to avoid allocating each time, and being per thread it is not
  // shared by casts running in parallel.
  thread_local std::vector<Vector2> seen;
  seen.resize(verts.size());
  for (size_t k = 0; k < verts.size(); ++k) {
    const Vector3 s = verts[k] - r.origin;
    seen[k] = {Vector3::Dot(s, ux), Vector3::Dot(s, uy)};
  }
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    int i0 = tris[i], i1 = tris[i + 1], i2 = tris[i + 2];
    // A negative index turns into a huge unsigned number, so one comparison covers both ends.
    auto out = [nv](int k) { return static_cast<unsigned>(k) >= static_cast<unsigned>(nv); };
    if (out(i0) || out(i1) || out(i2)) continue;  // a mesh part way through a change
    {
      const Vector2 p0 = seen[static_cast<size_t>(i0)], p1 = seen[static_cast<size_t>(i1)],
                    p2 = seen[static_cast<size_t>(i2)];
      // The ray sits at the origin of this plane, and each value tells on which side of one edge
      // it lies. Points (-1,-1), (1,-1), (0,1) give 1, 1, 2, so the triangle stays; moved 5 to the
      // right they give a first value of 11 and a second of -9, so it is skipped.
      const float w0 = p1.x * p2.y - p1.y * p2.x, w1 = p2.x * p0.y - p2.y * p0.x, w2 = p0.x * p1.y - p0.y * p1.x;
      // Either winding passes as long as the signs agree, and a zero, meaning the ray is on an
      // edge, never rejects by itself.
      if ((w0 < 0 || w1 < 0 || w2 < 0) && (w0 > 0 || w1 > 0 || w2 > 0)) continue;
    }
    // Möller–Trumbore, both sides.
    const Vector3& a = verts[static_cast<size_t>(i0)];
    Vector3 e1 = verts[static_cast<size_t>(i1)] - a;
    Vector3 e2 = verts[static_cast<size_t>(i2)] - a;
    Vector3 p = Vector3::Cross(r.direction, e2);
    float det = Vector3::Dot(e1, p);
    // The ray runs parallel to the triangle, or the triangle has no area; dividing would blow up.
    if (std::fabs(det) < 1e-12f) continue;
    float inv = 1.0f / det;
    Vector3 s = r.origin - a;
    float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) continue;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(r.direction, q) * inv;
    if (v < 0 || u + v > 1) continue;
    float t = Vector3::Dot(e2, q) * inv;
    // Negative means behind the origin. An equal distance is accepted, so a hit exactly at the
    // limit counts and the later of two tied triangles wins.
    if (t < 0 || t > best) continue;
    best = t;
    bestTri = static_cast<int>(i / 3);
    bu = u;
    bv = v;
  }
  if (bestTri < 0) return false;

  size_t k = static_cast<size_t>(bestTri) * 3;
  size_t i0 = static_cast<size_t>(tris[k]), i1 = static_cast<size_t>(tris[k + 1]),
         i2 = static_cast<size_t>(tris[k + 2]);
  Vector3 n = NormalToWorld(w2l, Vector3::Cross(verts[i1] - verts[i0], verts[i2] - verts[i0]));
  // Turned against the ray, so a hit on the back side also gets a normal facing where the ray came
  // from.
  if (Vector3::Dot(n, ray.direction) > 0) n = -n;
  hit = {};
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  hit.normal = n;
  hit.collider = const_cast<MeshCollider*>(this);
  hit.triangleIndex = bestTri;
  // Weights in the order of the triangle's indices: u belongs to the second vertex and v to the
  // third. With u 0.25 and v 0.5 they are 0.25, 0.25, 0.5.
  hit.barycentricCoordinate = {1 - bu - bv, bu, bv};
  const std::vector<Vector2>& uvs = uv();
  // A non-empty uv array has one entry per vertex, so the indices checked above are valid here
  // too.
  if (!uvs.empty()) {
    const Vector3& w = hit.barycentricCoordinate;
    hit.textureCoord = uvs[i0] * w.x + uvs[i1] * w.y + uvs[i2] * w.z;
  }
  return true;
}

bool MeshCollider::AnyWorldTriangle(const std::function<bool(const Triangle&)>& f) const {
  const std::vector<Vector3>& verts = vertices();
  const std::vector<int>& tris = triangles();
  const size_t nv = verts.size();
  Matrix4x4 m = transform()->localToWorldMatrix();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    size_t a = static_cast<size_t>(tris[i]), b = static_cast<size_t>(tris[i + 1]), c = static_cast<size_t>(tris[i + 2]);
    // Negative indices became huge in the cast to size_t, so this catches them as well.
    if (a >= nv || b >= nv || c >= nv) continue;
    Triangle t{m.MultiplyPoint3x4(verts[a]), m.MultiplyPoint3x4(verts[b]), m.MultiplyPoint3x4(verts[c])};
    if (f(t)) return true;
  }
  return false;
}

}  // namespace gx
