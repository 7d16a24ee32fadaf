/*
 * Keeps the static list of colliders that queries walk: enabling adds a collider once, disabling
 * or destroying it takes it out.
 */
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

// Copying does not register the new collider; it enters the list through its own OnEnable.
Collider::Collider(const Collider& o) : Component(o), isSensor(o.isSensor) {}

Collider::~Collider() { Unregister(this); }

void Collider::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Collider::OnDisable() { Unregister(this); }

const std::vector<Collider*>& Collider::All() { return Registry(); }

}  // namespace gx
