/*
 * Runs each frame and stops early while a blocking panel is open, no finger is reported or there
 * is no main camera; otherwise each touch not begun on the interface is cast into the scene, and a
 * hit coin or gem pays through its CollectableObj.
 */
#include "game/economy/RaycastCollectables.h"

#include "engine/gfx/Camera.h"
#include "engine/input/Fingers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/CollectableObj.h"

namespace gx {

void RaycastCollectables::RemapRefs(CloneMap& map) {
  for (auto& p : blockingPanels) map(p);
}

void RaycastCollectables::Update() {
  for (const Ref<GameObject>& p : blockingPanels)
    if (GameObject* g = p.get(); g && g->activeSelf()) return;
  auto fingers = Fingers::current();
  if (fingers.empty()) return;
  // The first finger alone decides whether this frame counts: it must have just landed or moved.
  // Then the other fingers are tested too.
  const Finger& first = fingers.front();
  const bool begun = first.isTouching && !first.wasTouching;
  const bool moved = first.isTouching && !(first.currentPos == first.lastPos);
  if (!begun && !moved) return;
  const Camera* cam = Camera::main();
  if (!cam) return;
  for (const Finger& f : fingers) {
    if (!f.isTouching || f.startedOverUI) continue;
    RaycastHit hit;
    if (!Physics::Raycast(*cam, f.currentPos, hit) || !hit.collider) continue;
    GameObject* go = hit.collider->gameObject();
    // rfind from position 0 can match only at the start, so this is a prefix test: "Coin(Clone)"
    // passes, "GoldCoin" does not.
    if (go->name.rfind("Gem", 0) != 0 && go->name.rfind("Coin", 0) != 0) continue;
    if (auto* c = go->GetComponent<CollectableObj>()) c->RewardCollectable();
    // It cannot be collected twice, also by another finger of this frame.
    if (auto* sphere = go->GetComponent<SphereCollider>()) sphere->SetEnabled(false);
  }
}

}  // namespace gx
