// The interface blur as a scene component: switching the component on or off switches the blur,
// and `interpolation` (0 none, 1 full) is handed to it every frame while it is on.
#pragma once

#include "engine/core/Component.h"

namespace gx {

class UIBlurEffect : public ComponentOf<UIBlurEffect> {
 public:
  float interpolation = 0;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace gx
