// A triangle mesh in its object's local space: vertex positions, three indices per triangle and,
// optionally, one uv per vertex. Ray casts hit either side of a triangle and report the triangle,
// its barycentric weights and the interpolated uv. Sensor checks test the triangles' surfaces, so
// a volume wholly inside a closed mesh does not count as touching it.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"

namespace gx {

class MeshCollider : public ComponentOf<MeshCollider, Collider> {
 public:
  // Takes a copy. Triangles with an index outside the vertices and uvs that do not match the
  // vertex count are dropped with a warning.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv = {});
  // New positions for the same vertices (a mesh that deforms); other counts are refused with a warning.
  void SetVertices(const std::vector<Vector3>& vertices);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

  Shape shape() const override { return Shape::Mesh; }
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds bounds() const override;
  // Calls f with every triangle in world space until f returns true; returns whether one did.
  bool AnyWorldTriangle(const std::function<bool(const Triangle&)>& f) const;

 private:
  void UpdateLocalBounds();
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector2> uv_;
  Vector3 localMin_, localMax_;
};

}  // namespace gx
