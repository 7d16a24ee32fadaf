// Base of the controls: the interactable switch (also governed by canvas groups above) and the
// tint of the target graphic for normal, pressed and disabled, faded over a short time.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace gx {

struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the control's own graphic when empty
  ColorBlock colors;

  // Interactable itself and allowed by every canvas group above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void RemapRefs(CloneMap& map) override { map(targetGraphic); }
  RectTransform* rectTransform() const { return AsRect(transform()); }

 protected:
  Selectable() = default;
  Selectable(const Selectable& o);
  Graphic* graphic() const;
  void ApplyTint(bool instant);
  bool pressed_ = false;
  int64_t pressPointer_ = 0;
  Color currentTint_ = Color::white();
};

}  // namespace gx
