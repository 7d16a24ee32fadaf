/*
 * Tracks which pointer pressed a control and turns that, together with the interactable state,
 * into a tint on its graphic. The pointer handlers only record the press; Update reapplies the
 * tint through ApplyTint, so a change in a canvas group or a finger sliding off shows without any
 * event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace gx {

// The press state and current tint are left at their defaults, so a copy made during a press does
// not start out pressed.
Selectable::Selectable(const Selectable& o)
    : Component(o), interactable(o.interactable), targetGraphic(o.targetGraphic), colors(o.colors) {}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(transform()); }

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint(true);
}

void Selectable::ApplyTint(bool instant) {
  Color target = colors.normalColor;
  if (!IsInteractable()) {
    target = colors.disabledColor;
  } else if (pressed_) {
    // Pressed shows only while the finger is still over the control.
    auto it = EventSystem::Pointers().find(pressPointer_);
    RectTransform* rt = rectTransform();
    bool inside =
        it != EventSystem::Pointers().end() && rt && rt->rect().Contains(rt->WorldToLocal(it->second.position));
    if (inside) target = colors.pressedColor;
  }
  if (instant || colors.fadeDuration <= 0) {
    currentTint_ = target;
  } else {
    // Closes a share of the remaining gap: at 0.02 s with a fade of 0.1, a fifth per frame. A
    // frame as long as the fade lands on the target.
    float k = Mathf::Clamp01(Time::unscaledDeltaTime() / colors.fadeDuration);
    currentTint_ = Color::Lerp(currentTint_, target, k);
  }
  if (Graphic* g = graphic()) g->tint = currentTint_;
}

void Selectable::Update() { ApplyTint(false); }

void Selectable::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  pressed_ = true;
  pressPointer_ = e.pointerId;
}

void Selectable::OnPointerUp(PointerEventData& e) {
  // A later press replaces pressPointer_, so the earlier finger's release no longer ends it.
  if (e.pointerId == pressPointer_) pressed_ = false;
}

}  // namespace gx
