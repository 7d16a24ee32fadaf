/*
 * Casts rays against the enabled colliders of the active scene, keeping the nearest hit; a screen
 * point is first turned into a ray, and Install hooks the sensor step into each frame's input
 * phase.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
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
    // The mask keeps the shift within an int's 32 bits, so layer 33 is tested as layer 1.
    if (((1 << (c->gameObject()->layer & 31)) & desc.layerMask) == 0) continue;
    RaycastHit h;
    // Each hit shortens the reach for the rest: after one at 5, one at 8 no longer counts.
    if (c->Raycast(ray, best, h) && h.distance <= best) {
      best = h.distance;
      hit = h;
      found = true;
    }
  }
  return found;
}

Ray ScreenPointToRay(const Camera& camera, Vector2 screenPoint) {
  return gx::ScreenPointToRay(camera.viewProjection(), screenPoint,
                              {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())});
}

bool Raycast(const Camera& camera, Vector2 screenPoint, RaycastHit& hit, const RaycastDesc& desc) {
  return Raycast(ScreenPointToRay(camera, screenPoint), hit, desc);
}

void Install() {
  Engine::AddHook(
      FramePhase::Input, [] { Sensors::Step(); }, HookOrder::Sensors);
}

}  // namespace gx::Physics
