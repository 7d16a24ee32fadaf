/*
 * Holds an on/off state and enables the check mark to match it. A click flips the state through
 * SetIsOn, which updates the graphic before notifying and does nothing when the state is
 * unchanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace gx {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable() && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::RemapRefs(CloneMap& map) {
  Selectable::RemapRefs(map);
  map(graphic);
  onValueChanged.RemapRefs(map);
}

}  // namespace gx
