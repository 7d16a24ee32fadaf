// Scene queries: ray casts into the colliders of the active scene, and the per-frame sensor step.
#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace gx {
class Camera;
}

namespace gx::Physics {

struct RaycastDesc {
  float maxDistance = Mathf::Infinity;
  int layerMask = LayerMask::Everything;  // bit (1 << layer) of the collider's object
  bool hitSensors = true;                 // sensor volumes can be hit too (tap targets may be sensors)
};

// The nearest hit of the ray among the enabled colliders on active objects of the active scene.
bool Raycast(const Ray& ray, RaycastHit& hit, const RaycastDesc& desc = {});

// The ray from a camera through a screen point (pixels of what the camera draws into, origin
// bottom left, as fingers report them), and the ray cast along it.
Ray ScreenPointToRay(const Camera& camera, Vector2 screenPoint);
bool Raycast(const Camera& camera, Vector2 screenPoint, RaycastHit& hit, const RaycastDesc& desc = {});

// Plugs the sensor step into the frame loop (input phase, after the input backend): every frame
// sensors report the overlaps that began and ended since the previous frame. Call once at start-up,
// after any Engine::ClearHooks.
void Install();

}  // namespace gx::Physics
