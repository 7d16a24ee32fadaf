/*
 * Turns a pointer position into a value within limits and shows that value by moving the anchors
 * of a fill and a handle. Presses and drags go through SetFromPointer to SetValue, which clamps,
 * stores, redraws and then notifies. Direction is handled as an axis plus a reverse flag, and
 * drawing and pointer input must derive both in the same way or the handle would leave the finger.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace gx {

float Slider::Clamp(float v) const {
  // The limits are sorted first, so minValue may be larger than maxValue.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Clamp(v);
  if (v == value_) {
    // Redrawn even when the value is the same, since the limits or direction may have changed its
    // place.
    UpdateVisuals();
    return;
  }
  SetValueWithoutNotify(v);
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  return minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value_);
}

// Anchors are fractions of the parent, so the parts follow when it is resized. At 0.3 reversed,
// the fill spans 0.7 to 1 and the handle has both anchors at 0.7.
void Slider::UpdateVisuals() {
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float n = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    if (reverse)
      Axis(mn, axis) = 1 - n;
    else
      Axis(mx, axis) = n;
    f->anchorMin = mn, f->anchorMax = mx;
    f->Apply();
  }
  if (RectTransform* h = handleRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    Axis(mn, axis) = Axis(mx, axis) = reverse ? 1 - n : n;
    h->anchorMin = mn, h->anchorMax = mx;
    h->Apply();
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The value or limits may have been set while disabled; this brings the value into range without
  // notifying.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::SetFromPointer(Vector2 screen) {
  // Measured in the rectangle the handle (or the fill) moves in, so the handle sits under the finger.
  RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  if (!area) area = rectTransform();
  if (!area) return;
  Rect r = area->rect();
  Vector2 local = area->WorldToLocal(screen);
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float size = Axis(r.size(), axis);
  if (size <= 0) return;
  // In an area 200 wide starting at -100, a local x of -50 gives 50 / 200 = 0.25, or 0.75 when
  // reversed.
  float n = Mathf::Clamp01((Axis(local, axis) - Axis(r.position(), axis)) / size);
  SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::RemapRefs(CloneMap& map) {
  Selectable::RemapRefs(map);
  map(fillRect);
  map(handleRect);
  onValueChanged.RemapRefs(map);
}

}  // namespace gx
