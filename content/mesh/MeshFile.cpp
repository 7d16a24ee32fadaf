/*
 * Turns a mesh into one byte buffer: an eight-byte tag, the vertex and index counts, the bounding
 * box, then eight floats a vertex and two bytes an index, each number low byte first whatever the
 * host.
 */
#include <cstring>

#include "content/mesh/Mesh.h"

namespace gx::content {

namespace {
void PutU32(std::vector<uint8_t>& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
}
void PutF32(std::vector<uint8_t>& o, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(o, v);
}
}  // namespace

std::vector<uint8_t> EncodeMesh(const Mesh& mesh) {
  std::vector<uint8_t> o;
  for (char c : std::string("GXMESH1\n")) o.push_back(uint8_t(c));
  PutU32(o, uint32_t(mesh.vertices.size()));
  PutU32(o, uint32_t(mesh.indices.size()));
  // Starts inverted so that the first vertex sets both corners; a mesh without vertices is stored
  // with these inverted bounds.
  Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
  for (const MeshVertex& v : mesh.vertices) {
    lo = Vector3(std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z));
    hi = Vector3(std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z));
  }
  for (float f : {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z}) PutF32(o, f);
  for (const MeshVertex& v : mesh.vertices)
    for (float f : {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.uv.x, v.uv.y})
      PutF32(o, f);
  for (uint16_t i : mesh.indices) {
    o.push_back(uint8_t(i));
    o.push_back(uint8_t(i >> 8));
  }
  return o;
}

}  // namespace gx::content
