// Opacity and interaction for a whole subtree: `alpha` multiplies the opacity of every element
// below, `interactable` false makes every control below non-interactive, `blocksRaycasts` false
// lets touches pass through the subtree. `ignoreParentGroups` stops the effect of groups above.
#pragma once

#include "engine/core/Component.h"

namespace gx {

class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups from `t` upward allow (an inactive or disabled group counts as absent).
  static bool AllowsInteraction(const Transform* t);
  static bool AllowsRaycasts(const Transform* t);
};

}  // namespace gx
