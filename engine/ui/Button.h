// A button: a click while interactable fires `onClick`. Its event keeps the scene's wiring apart from
// listeners code adds (see UIEvent).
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

}  // namespace gx
