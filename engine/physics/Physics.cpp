#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Sensors.h"

namespace gx::Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, const RaycastDesc& desc) {
  Scene* scene = SceneManager::ActiveScene();
  if (!scene) return false;
  float best = desc.maxDistance;
  bool found = false;
  for (Collider* c : Collider::All()) {
    if (!c->isActiveAndEnabled() || c->gameObject()->scene() != scene) continue;
    if (c->isSensor && !desc.hitSensors) continue;
    if (((1 << (c->gameObject()->layer & 31)) & desc.layerMask) == 0) continue;
    RaycastHit h;
    if (c->Raycast(ray, best, h) && h.distance <= best) {
      best = h.distance;
      hit = h;
      found = true;
    }
  }
  return found;
}

void Install() {
  Engine::AddHook(FramePhase::Input, [] { Sensors::Step(); }, SensorHookOrder);
}

}  // namespace gx::Physics
