// The interface blur as a scene component: switching the component on or off switches the blur,
// and `interpolation` (0 none, 1 full) is handed to it every frame while it is on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace gx {

class UIBlurEffect : public ComponentOf<UIBlurEffect> {
 public:
  float interpolation = 0;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

// Switches the blur on from none or starts it down from full, then fades it by `step` a frame as
// `owner`'s routine in `handle` (stopping the fade before it); fading out switches it off at the end.
void FadeUIBlur(Component& owner, RoutineHandle& handle, const Ref<UIBlurEffect>& blur, bool enabling, float step);

}  // namespace gx
