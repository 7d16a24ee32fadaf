/*
 * Turns packaged mesh files into Mesh objects: Register hands Load to Assets, Load reads the
 * bytes, and Decode validates and unpacks them. Decode checks the header, the counts and the exact
 * length before allocating or reading any vertex, so a damaged count can neither cause a huge
 * allocation nor a read past the end.
 */
#include "engine/gfx/MeshFile.h"

#include <cstring>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Mesh.h"

namespace gx::MeshFile {

namespace {
constexpr char Magic[] = "GXMESH1\n";
// The header is the 8-byte magic, two 4-byte counts and 24 bytes that Decode skips. A vertex is 3
// + 3 + 2 floats of 4 bytes, which makes 32.
constexpr size_t HeaderSize = 8 + 4 + 4 + 24, VertexSize = 32;
constexpr uint32_t MaxVertices = 65536;  // indices are 16-bit

uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
float F32(const uint8_t* p) {
  uint32_t v = U32(p);
  float f;
  // Copying the bits avoids the undefined behaviour of reading an integer through a float pointer.
  std::memcpy(&f, &v, 4);
  return f;
}

std::shared_ptr<Mesh> Load(const std::string& path) {
  std::string rel = path.ends_with(".mesh") ? path : path + ".mesh";
  auto bytes = Files::ReadAll(Files::Join(DataFolders::Packaged(), rel));
  if (!bytes) return nullptr;
  size_t slash = path.find_last_of('/');
  // "Prefabs/Star" names the mesh "Star"; an extension given in the path stays in the name.
  return Decode(*bytes, slash == std::string::npos ? path : path.substr(slash + 1));
}
}  // namespace

std::shared_ptr<Mesh> Decode(std::span<const uint8_t> b, const std::string& name) {
  auto fail = [&](const char* why) {
    Log::Warning("Mesh " + name + ": " + why);
    return nullptr;
  };
  if (b.size() < HeaderSize || std::memcmp(b.data(), Magic, 8) != 0) return fail("not a mesh file");
  uint32_t v = U32(b.data() + 8), n = U32(b.data() + 12);
  if (v > MaxVertices || n % 3 != 0) return fail("bad counts");
  // One triangle with 3 vertices needs exactly 40 + 96 + 6 = 142 bytes.
  if (b.size() != HeaderSize + size_t(v) * VertexSize + size_t(n) * 2) return fail("wrong length");
  std::vector<Vector3> positions(v), normals(v);
  std::vector<Vector2> uv(v);
  const uint8_t* p = b.data() + HeaderSize;
  for (uint32_t i = 0; i < v; ++i, p += VertexSize) {
    positions[i] = {F32(p), F32(p + 4), F32(p + 8)};
    normals[i] = {F32(p + 12), F32(p + 16), F32(p + 20)};
    uv[i] = {F32(p + 24), F32(p + 28)};
  }
  std::vector<int> triangles(n);
  for (uint32_t i = 0; i < n; ++i, p += 2) {
    triangles[i] = int(p[0] | p[1] << 8);
    if (uint32_t(triangles[i]) >= v) return fail("index outside the vertices");
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  // Positions go first because the other setters check their input against the vertex count.
  mesh->SetVertices(positions);
  mesh->SetNormals(normals);
  mesh->SetUVs(uv);
  mesh->SetTriangles(triangles);
  return mesh;
}

void Register() { Assets::RegisterLoader<Mesh>(Load); }

}  // namespace gx::MeshFile
