// A triangle mesh: vertex streams (positions, normals, tangents, uv, colours), triangles and
// bounds on the CPU side, uploaded to the device when changed. A mesh marked dynamic keeps its
// buffers and streams new contents into them every frame without reallocating.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace gx {

class Mesh {
 public:
  std::string name;

  Mesh() = default;
  ~Mesh();
  // A copy has the same contents and its own device buffers.
  Mesh(const Mesh& o);
  Mesh& operator=(const Mesh&) = delete;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector4>& tangents() const { return tangents_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<int>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Positions also refresh the bounds. Other streams must match the vertex count (or be empty):
  // a stream of another length is refused with a warning.
  void SetVertices(std::span<const Vector3> v);
  void SetNormals(std::span<const Vector3> n);
  void SetTangents(std::span<const Vector4> t);
  void SetUVs(std::span<const Vector2> uv);
  void SetColors(std::span<const Color> c);
  // Three indices per clockwise (front-facing) triangle; indices outside the vertices refuse the list.
  void SetTriangles(std::span<const int> tris);
  void Clear();

  // Smooth normals: each vertex gets the sum of the face normals of its triangles, weighted by
  // triangle area, normalised. Vertices in no triangle keep a zero normal.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Frequent updates: buffers are kept and overwritten in place.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  // Renderer use: uploads what changed and binds the vertex array. False when there is nothing
  // to draw or no device.
  bool Bind();
  int indexCount() const { return static_cast<int>(triangles_.size()); }
  // How many times a buffer had to be (re)allocated on the device (benchmarks, tests).
  int deviceAllocations() const { return allocations_; }
  // Changes when the contents change (setting the same values again leaves it and uploads nothing);
  // no two meshes share a version.
  uint64_t version() const { return version_; }

 private:
  enum Stream { kPos, kNormal, kTangent, kUV, kColor, kIndex, kStreams };
  void Upload(int stream, const void* data, size_t bytes);
  void Touch();
  void ReleaseGpu();

  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
  Bounds bounds_;
  int maxIndex_ = 0;
  bool dynamic_ = false;

  unsigned vao_ = 0;
  unsigned generation_ = 0;
  std::array<unsigned, kStreams> buffers_{};
  std::array<size_t, kStreams> capacity_{};
  std::array<bool, kStreams> dirty_{};
  int allocations_ = 0;
  uint64_t version_ = 0;
};

}  // namespace gx
