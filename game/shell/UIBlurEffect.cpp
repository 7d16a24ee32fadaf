/*
 * Passes the component's on/off state and its interpolation on to UIBlur, and fades that
 * interpolation with a routine.
 */
#include "game/shell/UIBlurEffect.h"

#include "engine/gfx/Blur.h"

namespace gx {

void UIBlurEffect::OnEnable() {
  // The strength goes first, so the blur doesn't come on with one left from earlier use.
  UIBlur::SetStrength(interpolation);
  UIBlur::SetEnabled(true);
}

void UIBlurEffect::OnDisable() { UIBlur::SetEnabled(false); }

void UIBlurEffect::LateUpdate() { UIBlur::SetStrength(interpolation); }

namespace {

Routine Fade(Ref<UIBlurEffect> blur, bool towardsOne, float step) {
  if (towardsOne) {
    while (blur && blur->interpolation <= 1) {
      blur->interpolation += step;
      co_await WaitForEndOfFrame{};
    }
  } else {
    // The Ref is tested again after each wait, since the component may be gone by then. A step of
    // 0.25 gives 0.75, 0.5, 0.25, 0 and then the switch-off; a step of 0 would never end.
    while (blur && blur->interpolation > 0.01f) {
      blur->interpolation -= step;
      co_await WaitForEndOfFrame{};
    }
    if (blur) blur->SetEnabled(false);
  }
}

}  // namespace

void FadeUIBlur(Component& owner, RoutineHandle& handle, const Ref<UIBlurEffect>& blur, bool enabling, float step) {
  if (!blur) return;
  if (enabling) {
    blur->SetEnabled(true);
    blur->interpolation = 0;
  } else {
    blur->interpolation = 1;
  }
  // Two fades running together would both change the same interpolation.
  owner.StopRoutine(handle);
  handle = owner.StartRoutine(Fade(blur, enabling, step));
}

}  // namespace gx
