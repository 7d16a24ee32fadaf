/*
 * Turns an emitter's particles into quads in three passes: world position and depth, sorting, then
 * corners and indices. Output is appended, so several emitters can share one buffer, but the
 * sorting covers only the particles of one call.
 */
#include "engine/fx/ParticleQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"

namespace gx {

void AppendParticleQuads(const ParticleEmitter& e, Vector3 camPos, Quaternion camRot, ParticleQuads& out) {
  const auto& ps = e.particles();
  if (ps.empty()) return;
  bool local = e.simulationSpace == ParticleEmitter::Space::Local && e.transform();
  Matrix4x4 toWorld = local ? e.transform()->localToWorldMatrix() : Matrix4x4::identity();
  // A local emitter's sizes grow with its scale, as its positions do.
  float scale = 1;
  if (local) {
    Vector3 s = e.transform()->lossyScale();
    // A quad has a single size, so the largest axis counts, without its sign: scale (-2, 1, 1)
    // gives 2.
    scale = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
  }

  struct Item {
    Vector3 at;
    float depth;
    const Particle* p;
  };
  std::vector<Item> items;
  items.reserve(ps.size());
  Vector3 forward = camRot * Vector3::forward();
  for (const Particle& p : ps) {
    Vector3 at = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
    // Depth is measured along the view direction, not as the straight distance to the camera.
    items.push_back({at, Vector3::Dot(at - camPos, forward), &p});
  }
  // Stable, so particles at equal depth keep the emitter's order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

  Vector3 right = camRot * Vector3::right(), up = camRot * Vector3::up();
  out.vertices.reserve(out.vertices.size() + items.size() * 4);
  out.indices.reserve(out.indices.size() + items.size() * 6);
  for (const Item& it : items) {
    float h = e.SizeOf(*it.p) * scale * 0.5f;
    float rad = it.p->rotation * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
    // Turns the camera's axes within their own plane: at 90 degrees r points along up and u
    // against right.
    Vector3 r = (right * c + up * s) * h, u = (up * c - right * s) * h;
    Color32 col = Color32::From(e.ColorOf(*it.p));
    // Indices count from the start of the whole buffer: after 8 existing vertices this quad uses 8
    // to 11.
    auto base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.push_back({it.at - r - u, {0, 0}, col});
    out.vertices.push_back({it.at + r - u, {1, 0}, col});
    out.vertices.push_back({it.at + r + u, {1, 1}, col});
    out.vertices.push_back({it.at - r + u, {0, 1}, col});
    // Clockwise as the camera sees them: the front faces.
    out.indices.insert(out.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
}

}  // namespace gx
