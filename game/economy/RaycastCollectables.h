// Taps on coins and gems: a ray from the main camera through each touch finds the collectable's
// sphere collider (its object named "Coin..." or "Gem..."). Nothing is tapped while a panel that
// covers the slime is open, and a touch that began on the interface (a button, a panel, the
// wheel) never reaches a coin lying under it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class RaycastCollectables : public ComponentOf<RaycastCollectables> {
 public:
  // The panels that cover the slime, which the scene gives: the selector, creator, painter and
  // store, the gift, settings and offer panels, the locked and delete panels.
  std::vector<Ref<GameObject>> blockingPanels;

  void Update() override;
  void RemapRefs(CloneMap& map) override;
};

}  // namespace gx
