#include "game/sim/SheetNormals.h"

namespace gx {

void ComputeVertexNormals(std::span<const Vector3> positions, std::span<const int> tris, std::span<Vector3> normals) {
  for (Vector3& n : normals) n = Vector3::zero();
  const size_t count = positions.size() < normals.size() ? positions.size() : normals.size();
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    const size_t a = static_cast<size_t>(tris[t]), b = static_cast<size_t>(tris[t + 1]),
                 c = static_cast<size_t>(tris[t + 2]);
    if (a >= count || b >= count || c >= count) continue;
    const Vector3& pa = positions[a];
    const Vector3 face = Vector3::Cross(positions[b] - pa, positions[c] - pa);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& n : normals) n.Normalize();
}

void FaceNormalsToViewer(std::span<Vector3> normals) {
  for (Vector3& n : normals)
    if (n.z > 0) n = Vector3(n.x, n.y, -n.z).normalized();
}

}  // namespace gx
