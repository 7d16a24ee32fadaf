#include "game/sim/SheetNormals.h"

#include "game/sim/Vec3Lanes.h"

namespace gx {

namespace {

void NormalizeAll(std::span<Vector3> normals) {
  size_t i = 0;
#if defined(__wasm_simd128__)
  for (; i + 4 <= normals.size(); i += 4)
    lanes::StoreFour(&normals[i], lanes::Normalized(lanes::LoadFour(&normals[i])));
#endif
  for (; i < normals.size(); ++i) normals[i].Normalize();
}

}  // namespace

void ComputeVertexNormals(std::span<const Vector3> positions, std::span<const int> tris, std::span<Vector3> normals) {
  for (Vector3& n : normals) n = Vector3::zero();
  const size_t count = positions.size() < normals.size() ? positions.size() : normals.size();
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    const size_t a = static_cast<size_t>(tris[t]), b = static_cast<size_t>(tris[t + 1]),
                 c = static_cast<size_t>(tris[t + 2]);
    if (a >= count || b >= count || c >= count) continue;
#if defined(__wasm_simd128__)
    const v128_t pa = lanes::Load(positions[a]);
    const v128_t u = wasm_f32x4_sub(lanes::Load(positions[b]), pa), v = wasm_f32x4_sub(lanes::Load(positions[c]), pa);
    // Cross(u, v), lane by lane: u.yzx * v.zxy - u.zxy * v.yzx.
    const v128_t face =
        wasm_f32x4_sub(wasm_f32x4_mul(wasm_i32x4_shuffle(u, u, 1, 2, 0, 3), wasm_i32x4_shuffle(v, v, 2, 0, 1, 3)),
                       wasm_f32x4_mul(wasm_i32x4_shuffle(u, u, 2, 0, 1, 3), wasm_i32x4_shuffle(v, v, 1, 2, 0, 3)));
    for (size_t k : {a, b, c}) lanes::Store(normals[k], wasm_f32x4_add(lanes::Load(normals[k]), face));
#else
    const Vector3& pa = positions[a];
    const Vector3 face = Vector3::Cross(positions[b] - pa, positions[c] - pa);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
#endif
  }
  NormalizeAll(normals);
}

void FaceNormalsToViewer(std::span<Vector3> normals) {
  size_t i = 0;
#if defined(__wasm_simd128__)
  for (; i + 4 <= normals.size(); i += 4) {
    const lanes::Four n = lanes::LoadFour(&normals[i]);
    const v128_t away = wasm_f32x4_gt(n.z, wasm_f32x4_splat(0));
    if (!wasm_v128_any_true(away)) continue;
    const lanes::Four turned = lanes::Normalized({n.x, n.y, wasm_f32x4_neg(n.z)});
    lanes::StoreFour(&normals[i], {wasm_v128_bitselect(turned.x, n.x, away), wasm_v128_bitselect(turned.y, n.y, away),
                                   wasm_v128_bitselect(turned.z, n.z, away)});
  }
#endif
  for (; i < normals.size(); ++i)
    if (normals[i].z > 0) normals[i] = Vector3(normals[i].x, normals[i].y, -normals[i].z).normalized();
}

}  // namespace gx
