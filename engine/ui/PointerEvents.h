// Finger events for interface elements. A component receives an event by implementing the handler
// interface; the event goes to the topmost element under the finger or, when that object has no
// handler, to its nearest ancestor that has one (a press on a button's label reaches the button).
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

namespace gx {

struct PointerEventData {
  int64_t pointerId = 0;
  Vector2 position;  // screen pixels, origin bottom left
  Vector2 delta;     // since the last event of this finger
  Vector2 pressPosition;
  Ref<GameObject> pointerEnter;  // the topmost element under the finger at the last event
  Ref<GameObject> pointerPress;  // the element that took the press (it gets the release)
  Ref<GameObject> pointerDrag;   // the element that drags with this finger
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // an element may clear it on a potential drag to follow at once
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace gx
