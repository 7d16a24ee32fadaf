// Taps on coins and gems: a ray from the main camera through each touch finds the collectable's
// sphere collider (its object named "Coin..." or "Gem..."). Nothing is tapped while a panel that
// covers the slime is open.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class RaycastCollectables : public ComponentOf<RaycastCollectables> {
 public:
  // The panels that cover the slime (the scene's selector, creator, painter and store panels).
  std::vector<Ref<GameObject>> blockingPanels;

  void Update() override;
  void RemapRefs(CloneMap& map) override;
};

}  // namespace gx
