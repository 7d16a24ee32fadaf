/*
 * Holds a mesh's streams on the CPU and mirrors them lazily into GL buffers. Setters store the
 * data, mark the stream dirty and take a new version without touching GL; Bind later uploads what
 * is dirty. Vertices have to be set before the other streams and the triangles, which are checked
 * against the vertex count. When the device generation has changed, Bind makes new GL objects and
 * uploads everything again.
 */
#include "engine/gfx/Mesh.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"

namespace gx {

Mesh::~Mesh() { ReleaseGpu(); }

Mesh::Mesh(const Mesh& o)
    : name(o.name),
      vertices_(o.vertices_),
      normals_(o.normals_),
      tangents_(o.tangents_),
      uv_(o.uv_),
      colors_(o.colors_),
      triangles_(o.triangles_),
      bounds_(o.bounds_),
      maxIndex_(o.maxIndex_),
      dynamic_(o.dynamic_) {
  // GL ids, capacities and the allocation count are not copied. The copy keeps vao_ at 0, so its
  // first Bind creates its own objects and neither destructor deletes the other's.
  dirty_.fill(true);
  Touch();
}

void Mesh::ReleaseGpu() {
  // Ids are deleted only on the device that issued them. After a device change the same numbers
  // may name objects of another mesh, so stale ones are just forgotten.
  if (vao_ && generation_ == Graphics::generation() && Graphics::hasDevice()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(kStreams, buffers_.data());
  }
  vao_ = 0;
  buffers_.fill(0);
  capacity_.fill(0);
}

namespace {
template <class T>
bool Matches(std::span<const T> s, size_t count, const char* what) {
  // An empty span passes and removes the stream; Bind then feeds the shader a constant instead.
  if (s.empty() || s.size() == count) return true;
  Log::Warning(std::string("Mesh: ") + what + " of " + std::to_string(s.size()) + " entries for " +
               std::to_string(count) + " vertices, ignored");
  return false;
}
}  // namespace

namespace {
uint64_t lastVersion = 0;
}

// Versions are unique across meshes: a new mesh at an old one's address never looks unchanged.
void Mesh::Touch() { version_ = ++lastVersion; }

// Copies a stream; false when it already held exactly these values.
template <class T>
bool Assign(std::vector<T>& to, std::span<const T> from) {
  // The comparison is bitwise, so 0.0 and -0.0 count as a change. The emptiness test keeps
  // possibly null pointers out of memcmp.
  if (to.size() == from.size() && (from.empty() || std::memcmp(to.data(), from.data(), from.size_bytes()) == 0))
    return false;
  to.assign(from.begin(), from.end());
  return true;
}

void Mesh::SetVertices(std::span<const Vector3> v) {
  // Suppose four normals stay while the vertices go from 4 to 3 and back to 4. A Bind at 3
  // switches the normal array off and clears its dirty flag, so only this line gets it enabled
  // again.
  if (v.size() != vertices_.size()) dirty_.fill(true);  // every stream's layout follows the count
  if (!Assign(vertices_, v)) return;
  dirty_[kPos] = true;
  Touch();
  RecalculateBounds();
}
void Mesh::SetNormals(std::span<const Vector3> n) {
  if (!Matches(n, vertices_.size(), "normals") || !Assign(normals_, n)) return;
  dirty_[kNormal] = true;
  Touch();
}
void Mesh::SetTangents(std::span<const Vector4> t) {
  if (!Matches(t, vertices_.size(), "tangents") || !Assign(tangents_, t)) return;
  dirty_[kTangent] = true;
  Touch();
}
void Mesh::SetUVs(std::span<const Vector2> uv) {
  if (!Matches(uv, vertices_.size(), "uvs") || !Assign(uv_, uv)) return;
  dirty_[kUV] = true;
  Touch();
}
void Mesh::SetColors(std::span<const Color> c) {
  if (!Matches(c, vertices_.size(), "colours") || !Assign(colors_, c)) return;
  dirty_[kColor] = true;
  Touch();
}

void Mesh::SetTriangles(std::span<const int> tris) {
  if (tris.size() % 3 != 0) {
    Log::Warning("Mesh: " + std::to_string(tris.size()) + " triangle indices is not a multiple of 3, ignored");
    return;
  }
  // The whole list is checked before anything is stored, so a refused list leaves the previous
  // triangles in place.
  for (int i : tris)
    if (i < 0 || i >= vertexCount()) {
      Log::Warning("Mesh: triangle index " + std::to_string(i) + " outside " + std::to_string(vertexCount()) +
                   " vertices, ignored");
      return;
    }
  triangles_.assign(tris.begin(), tris.end());
  maxIndex_ = 0;
  // Remembered so that Bind can tell in one comparison whether a later, shorter SetVertices left
  // indices pointing past the end.
  for (int i : tris) maxIndex_ = std::max(maxIndex_, i);
  dirty_[kIndex] = true;
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  maxIndex_ = 0;
  bounds_ = {};
  dirty_.fill(true);
  Touch();
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3::zero());
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // The cross product's length is twice the area, so summing it weights by area. Clockwise
    // winding seen from the front in a left-handed space gives a normal towards the viewer.
    Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  for (auto& n : normals_) {
    // Vertices of no triangle, or only of triangles without area, have a sum near zero; the
    // threshold avoids dividing by it.
    float m = n.magnitude();
    n = m > 1e-20f ? n / m : Vector3::zero();
  }
  dirty_[kNormal] = true;
  Touch();
}

void Mesh::RecalculateBounds() { bounds_ = Bounds::Around(vertices_); }

// Leaves the stream's buffer bound, which the glVertexAttribPointer call in Bind relies on. A
// dynamic mesh overwrites its buffer while the data fits: with a capacity of 1200 bytes, 900 are
// written in place, while 1500 reallocate and become the new capacity. A mesh that is not dynamic
// reallocates at each upload that has data.
void Mesh::Upload(int stream, const void* data, size_t bytes) {
  GLenum target = stream == kIndex ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
  glBindBuffer(target, buffers_[stream]);
  if (bytes == 0) return;
  if (dynamic_ && bytes <= capacity_[stream]) {
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    return;
  }
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  capacity_[stream] = bytes;
  ++allocations_;
}

bool Mesh::Bind() {
  if (!Graphics::hasDevice() || triangles_.empty() || vertices_.empty()) return false;
  if (maxIndex_ >= vertexCount()) return false;  // fewer vertices than the triangles use: nothing sane to draw
  if (!vao_ || generation_ != Graphics::generation()) {
    vao_ = 0;
    buffers_.fill(0);
    capacity_.fill(0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(kStreams, buffers_.data());
    generation_ = Graphics::generation();
    dirty_.fill(true);
  }
  // Has to come before the uploads: the vertex array records the index buffer binding and the
  // attribute pointers, which would otherwise land in whichever array was bound before.
  glBindVertexArray(vao_);
  struct Attr {
    int stream, size;
    const void* data;
    size_t count, stride;
    float fallback[4];
  };
  // Stream numbers double as attribute locations 0 to 4, so reordering the enum changes which
  // shader input receives which data.
  const Attr attrs[] = {
      {kPos, 3, vertices_.data(), vertices_.size(), sizeof(Vector3), {0, 0, 0, 1}},
      {kNormal, 3, normals_.data(), normals_.size(), sizeof(Vector3), {0, 0, -1, 0}},
      {kTangent, 4, tangents_.data(), tangents_.size(), sizeof(Vector4), {1, 0, 0, 1}},
      {kUV, 2, uv_.data(), uv_.size(), sizeof(Vector2), {0, 0, 0, 0}},
      {kColor, 4, colors_.data(), colors_.size(), sizeof(Color), {1, 1, 1, 1}},
  };
  for (const Attr& a : attrs) {
    GLuint loc = static_cast<GLuint>(a.stream);
    if (a.count == vertices_.size()) {
      if (dirty_[a.stream]) {
        Upload(a.stream, a.data, a.count * a.stride);
        glVertexAttribPointer(loc, a.size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(a.stride), nullptr);
        glEnableVertexAttribArray(loc);
      }
    } else {
      // The constant is context state, not part of the vertex array. Another mesh may have changed
      // it since, so it is set at every Bind, dirty or not.
      glDisableVertexAttribArray(loc);
      glVertexAttrib4fv(loc, a.fallback);
    }
    dirty_[a.stream] = false;
  }
  if (dirty_[kIndex]) {
    Upload(kIndex, triangles_.data(), triangles_.size() * sizeof(int));
    dirty_[kIndex] = false;
  }
  return true;
}

}  // namespace gx
