#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace gx {

namespace {
std::vector<Collider*>& Registry() {
  static std::vector<Collider*> r;
  return r;
}
void Unregister(Collider* c) { std::erase(Registry(), c); }
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Bounds Bounds::Transformed(const Matrix4x4& m, Vector3 lo, Vector3 hi) {
  Vector3 c = m.MultiplyPoint3x4((lo + hi) * 0.5f);
  Vector3 e = (hi - lo) * 0.5f;
  // Half extents of the mapped box: the absolute matrix applied to the local half extents.
  Vector3 h;
  for (int r = 0; r < 3; ++r)
    h[r] = std::fabs(m(r, 0)) * e.x + std::fabs(m(r, 1)) * e.y + std::fabs(m(r, 2)) * e.z;
  return {c - h, c + h};
}

Collider::Collider(const Collider& o) : Component(o), isSensor(o.isSensor) {}

Collider::~Collider() { Unregister(this); }

void Collider::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Collider::OnDisable() { Unregister(this); }

const std::vector<Collider*>& Collider::All() { return Registry(); }

}  // namespace gx
