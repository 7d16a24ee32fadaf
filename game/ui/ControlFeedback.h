// Small motions that make controls feel alive: a pressed control sinks a little, a switch's knob
// glides to its side. Both only read their control's state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace gx {
class Selectable;
class Toggle;
}  // namespace gx

namespace gx::ui {

class PressFeedback : public ComponentOf<PressFeedback> {
 public:
  Ref<gx::Selectable> control;
  float pressedScale = 0.94f;
  void OnDisable() override;
  void LateUpdate() override;
  void RemapRefs(CloneMap& map) override;
};

class SwitchKnob : public ComponentOf<SwitchKnob> {
 public:
  Ref<gx::Toggle> toggle;
  Ref<RectTransform> knob;
  float travel = 0;  // half the distance between the off and on places
  void OnEnable() override;
  void LateUpdate() override;
  void RemapRefs(CloneMap& map) override;

 private:
  void Place(bool instant);
};

}  // namespace gx::ui
