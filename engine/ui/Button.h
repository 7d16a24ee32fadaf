// Controls: a button (click), a toggle (on / off) and a slider (a value between min and max set by
// pressing or dragging along it). Their events keep the scene's wiring apart from listeners code
// adds (see UIEvent).
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace gx {

class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
 public:
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  void RemapRefs(CloneMap& map) override;
};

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
