// A toggle: a click flips it on or off; its graphic (the check mark) shows while it is on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace gx {

class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the check mark, shown while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);  // notifies when it changes
  void SetIsOnWithoutNotify(bool on);
  void OnEnable() override;
  void OnPointerClick(PointerEventData& e) override;
  void RemapRefs(CloneMap& map) override;

 private:
  void UpdateGraphic();
  bool isOn_ = true;
};

}  // namespace gx
