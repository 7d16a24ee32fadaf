/*
 * Once a frame both components read their control's state, pick a target and let Approach ease the
 * scale or the knob towards it. PressFeedback owns its object's scale: a value set elsewhere is
 * overwritten in the next LateUpdate.
 */
#include "game/ui/ControlFeedback.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace gx::ui {

namespace {
// Share of the remaining way closed per frame at 60 frames a second: about 0.1 s to settle.
float Approach(float from, float to) {
  // The power keeps the motion independent of the frame rate: a 1/60 s frame closes 0.35 of the
  // gap, a 1/30 s frame 1 - 0.65 * 0.65 = 0.58, as two short ones would.
  float k = 1 - std::pow(1 - 0.35f, 60 * Time::unscaledDeltaTime());
  return from + (to - from) * Mathf::Clamp01(k);
}
}  // namespace

// Without this, a control switched off while pressed would come back still shrunken.
void PressFeedback::OnDisable() { transform()->localScale = {1, 1, 1}; }

void PressFeedback::LateUpdate() {
  Selectable* s = control.get();
  float target = s && s->isPressed() && s->IsInteractable() ? pressedScale : 1.0f;
  Vector3& sc = transform()->localScale;
  float v = Approach(sc.x, target);
  sc = {v, v, 1};
}

void PressFeedback::RemapRefs(CloneMap& map) { map(control); }

void SwitchKnob::OnEnable() { Place(true); }
void SwitchKnob::LateUpdate() { Place(false); }

// The knob jumps to its side on enabling and glides on later frames.
void SwitchKnob::Place(bool instant) {
  Toggle* t = toggle.get();
  RectTransform* k = knob.get();
  if (!t || !k) return;
  float target = t->isOn() ? travel : -travel;
  k->anchoredPosition.x = instant ? target : Approach(k->anchoredPosition.x, target);
}

void SwitchKnob::RemapRefs(CloneMap& map) {
  map(toggle);
  map(knob);
}

}  // namespace gx::ui
