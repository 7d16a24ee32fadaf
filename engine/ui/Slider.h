// A slider: a value between min and max, set by pressing or dragging along it, shown by a fill and a
// handle.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace gx {

class Slider : public ComponentOf<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  Direction direction = Direction::LeftToRight;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);  // clamped (and rounded for whole numbers); notifies when it changes
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, n)); }

  void OnEnable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void RemapRefs(CloneMap& map) override;
  void UpdateVisuals();

 private:
  float Clamp(float v) const;
  void SetFromPointer(Vector2 screen);
  float value_ = 0;
};

}  // namespace gx
