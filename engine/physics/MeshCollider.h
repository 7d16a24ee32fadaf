// A triangle mesh in its object's local space. Its shape comes from, in this order: arrays given
// to SetMesh; `sharedMesh`; else the mesh of the object's MeshFilter. A mesh is read as it is at
// each query, so a mesh that deforms every frame is hit where it is now.
// Ray casts hit either side of a triangle and report the triangle, its barycentric weights and
// the interpolated uv. Sensor checks test the triangles' surfaces, so a volume wholly inside a
// closed mesh does not count as touching it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"

namespace gx {

class Mesh;

class MeshCollider : public ComponentOf<MeshCollider, Collider> {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  // Takes a copy. Triangles with an index outside the vertices and uvs that do not match the
  // vertex count are dropped with a warning.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv = {});
  // New positions for the same vertices (a mesh that deforms); other counts are refused with a warning.
  void SetVertices(const std::vector<Vector3>& vertices);
  // Back to following `sharedMesh` or the MeshFilter.
  void ClearMesh();

  // The shape in use: its vertices, three indices per triangle, uvs (empty when there are none).
  const std::vector<Vector3>& vertices() const;
  const std::vector<int>& triangles() const;
  const std::vector<Vector2>& uv() const;
  int triangleCount() const { return static_cast<int>(triangles().size() / 3); }

  Shape shape() const override { return Shape::Mesh; }
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
  // Calls f with every triangle in world space until f returns true; returns whether one did.
  bool AnyWorldTriangle(const std::function<bool(const Triangle&)>& f) const;

 private:
  const Mesh* source() const;  // null: the own arrays
  Bounds LocalBounds() const;
  void UpdateLocalBounds();
  bool own_ = false;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector2> uv_;
  Bounds local_;
};

}  // namespace gx
