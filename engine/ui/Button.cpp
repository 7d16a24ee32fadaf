/*
 * Fires onClick for clicks while interactable and active, and remaps the event's references with
 * the base's.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace gx {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::RemapRefs(CloneMap& map) {
  Selectable::RemapRefs(map);
  onClick.RemapRefs(map);
}

}  // namespace gx
