/*
 * Sums face normals into a caller's buffer and can then turn them to one side.
 * ComputeVertexNormals clears the buffer, adds each triangle to its corners and normalises only at
 * the end. FaceNormalsToViewer is a separate step on the finished normals.
 */
#include "game/sim/SheetNormals.h"

#include "game/sim/Float4.h"

namespace gx {

void ComputeVertexNormals(std::span<const Vector3> positions, std::span<const int> tris, std::span<Vector3> normals) {
  for (Vector3& n : normals) n = Vector3::zero();
  const size_t count = positions.size() < normals.size() ? positions.size() : normals.size();
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    const size_t a = static_cast<size_t>(tris[t]), b = static_cast<size_t>(tris[t + 1]),
                 c = static_cast<size_t>(tris[t + 2]);
    // A negative index becomes a huge size_t, so this one test skips it too.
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
  size_t i = 0;
#if defined(GX_FLOAT4)
  using namespace f4;
  for (; i + 4 <= normals.size(); i += 4) {
    const Three n = LoadFour(&normals[i]);
    const F4 away = Greater(n.z, Zero());
    if (!AnySet(away)) continue;
    // Flipping the sign bit negates z. The select below keeps lanes that already faced the viewer
    // bit for bit.
    const Three turned = Normalized({n.x, n.y, Xor(n.z, Bits(0x80000000u))});
    StoreFour(&normals[i], {Select(away, turned.x, n.x), Select(away, turned.y, n.y), Select(away, turned.z, n.z)});
  }
#endif
  for (; i < normals.size(); ++i)
    if (normals[i].z > 0) normals[i] = Vector3(normals[i].x, normals[i].y, -normals[i].z).normalized();
}

}  // namespace gx
