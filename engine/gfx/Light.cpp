#include "engine/gfx/Light.h"

#include <algorithm>

namespace gx {
namespace {
// Never destroyed: scenes that outlive it at exit still unregister their components.
std::vector<Light*>& Registry() {
  static auto* r = new std::vector<Light*>();
  return *r;
}
}  // namespace

Light::~Light() { OnDisable(); }

void Light::OnEnable() {
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void Light::OnDisable() {
  if (!registered_) return;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  registered_ = false;
}

const std::vector<Light*>& Light::all() { return Registry(); }

}  // namespace gx
