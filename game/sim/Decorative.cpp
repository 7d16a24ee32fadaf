#include "game/sim/Decorative.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace gx {

Decorative::Decorative(GameObject* object, int vertex, int xmax, float scale, bool tilts) : go(object) {
  const float size = Random::Range(0.8f, 1.0f) * scale;
  RidingSpot& spot = *this;
  if (object) object->transform()->localScale *= size;
  spot = RidingSpot::Draw(vertex, xmax, tilts);
  spin = SpinRotation();
  if (object) object->transform()->localRotation = spin;
}

bool Decorative::Follow(std::span<const Vector3> verts) {
  GameObject* object = go.get();
  if (!object) return false;
  if (!Fits(verts.size())) return true;  // a sheet of another size: stay put until recreated
  Transform* t = object->transform();
  t->localPosition = Position(verts);
  if (allow3dRotation) t->localRotation = TiltRotation(verts, spin);
  return true;
}

void Decorative::Destroy() {
  if (GameObject* object = go.get()) {
    object->SetActive(false);  // gone from the picture now, not only at the end of the frame
    gx::Destroy(object);
  }
  go.reset();
}

}  // namespace gx
