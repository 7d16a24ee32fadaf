/*
 * Keeps one event record per finger that is down and turns touch changes into handler calls on
 * interface objects. A press raycasts once and fixes which object gets the press and which the
 * drag; moves go to that drag object without a new raycast, and a lift raycasts again to decide on
 * the click. The functions share one state, in which lifted fingers that began over the interface
 * stay marked until BeginFrame clears them.
 */
#include "engine/ui/EventSystem.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/ui/UIRaycast.h"

namespace gx::EventSystem {

namespace {
struct State {
  std::map<int64_t, PointerEventData> pointers;
  std::set<int64_t> overUI;        // fingers down now that started over the interface
  std::set<int64_t> liftedOverUI;  // lifted this frame
};
State& S() {
  static State s;
  return s;
}
GameObject* TopHit(Vector2 p) {
  auto hits = RaycastUI(p);
  return hits.empty() ? nullptr : hits.front().gameObject;
}
// Ends a touch. The press object gets its up event even on a cancel, but a click also needs the
// nearest click handler under the lift point to be that same object. Pressing one child of a
// button and lifting over another still clicks, as both lead up to the button.
void Release(PointerEventData& e, bool allowClick) {
  GameObject* top = TopHit(e.position);
  e.pointerEnter = top;
  if (GameObject* press = e.pointerPress.get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (allowClick && e.eligibleForClick && GetEventHandler<IPointerClickHandler>(top) == press)
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging)
    if (GameObject* drag = e.pointerDrag.get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.pointerPress.reset();
  e.dragging = false;
}
}  // namespace

// At 480 dpi this gives 30 pixels; below 80 dpi, or with a dpi of 0, the floor of 5 holds.
float dragThreshold() { return std::max(5.0f, 10.0f * Screen::dpi() / 160.0f); }

void PointerDown(int64_t id, Vector2 p) {
  State& s = S();
  if (s.pointers.count(id)) PointerCancel(id);  // a missed release
  PointerEventData& e = s.pointers[id];
  e = PointerEventData{};
  e.pointerId = id;
  e.position = e.pressPosition = p;
  GameObject* top = TopHit(p);
  e.pointerEnter = top;
  // An id can return in the frame it was lifted in; the old mark would make a new press on the
  // scene count as interface.
  s.liftedOverUI.erase(id);
  if (top)
    s.overUI.insert(id);
  else
    s.overUI.erase(id);
  e.eligibleForClick = true;
  // A click handler is looked up only when no object up the chain handles presses.
  GameObject* press = GetEventHandler<IPointerDownHandler>(top);
  if (press)
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  else
    press = GetEventHandler<IPointerClickHandler>(top);
  e.pointerPress = press;
  if (GameObject* drag = GetEventHandler<IDragHandler>(top)) {
    e.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  }
}

void PointerMove(int64_t id, Vector2 p) {
  auto it = S().pointers.find(id);
  if (it == S().pointers.end()) return;
  PointerEventData& e = it->second;
  e.delta = p - e.position;
  e.position = p;
  GameObject* drag = e.pointerDrag.get();
  if (!drag) return;
  // Distance is measured from the press point, not from the last move, so a slow finger gets there
  // too: with a threshold of 30, six moves of 5 pixels in one direction start the drag. That same
  // move then also sends OnDrag.
  if (!e.dragging && (!e.useDragThreshold || Vector2::Distance(p, e.pressPosition) >= dragThreshold())) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
    if (GameObject* press = e.pointerPress.get(); press && press != drag) {
      // The drag belongs to an enclosing element: the press under the finger ends without a click.
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      e.pointerPress.reset();
    }
    e.eligibleForClick = false;
  }
  if (e.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void PointerUp(int64_t id, Vector2 p) {
  State& s = S();
  auto it = s.pointers.find(id);
  if (it == s.pointers.end()) return;
  // The record is copied and erased before handlers run, so they no longer find this finger in
  // Pointers() and the map can change under them without harming the event.
  PointerEventData e = it->second;
  s.pointers.erase(it);
  if (p != e.position) {
    e.delta = p - e.position;
    e.position = p;
  }
  if (s.overUI.erase(id)) s.liftedOverUI.insert(id);
  Release(e, true);
}

void PointerCancel(int64_t id) {
  State& s = S();
  auto it = s.pointers.find(id);
  if (it == s.pointers.end()) return;
  PointerEventData e = it->second;
  s.pointers.erase(it);
  if (s.overUI.erase(id)) s.liftedOverUI.insert(id);
  Release(e, false);
}

void Handle(const InputEvent& ev) {
  Vector2 p{ev.x, ev.y};
  switch (ev.type) {
    case InputEvent::Type::FingerDown: PointerDown(ev.finger, p); break;
    case InputEvent::Type::FingerMove: PointerMove(ev.finger, p); break;
    case InputEvent::Type::FingerUp: {
      // A lift may carry no position: the finger lifts where it was last seen.
      auto it = S().pointers.find(ev.finger);
      PointerUp(ev.finger, it != S().pointers.end() ? it->second.position : p);
      break;
    }
    case InputEvent::Type::FingerCancel: PointerCancel(ev.finger); break;
    default: break;
  }
}

bool StartedOverUI(int64_t id) { return S().overUI.count(id) || S().liftedOverUI.count(id); }
const std::map<int64_t, PointerEventData>& Pointers() { return S().pointers; }
void BeginFrame() { S().liftedOverUI.clear(); }
void Rescale(Vector2 k) {
  for (auto& [id, e] : S().pointers) {
    // The press point scales with the position, so the distance compared with the drag threshold
    // stays in current pixels.
    e.position = {e.position.x * k.x, e.position.y * k.y};
    e.pressPosition = {e.pressPosition.x * k.x, e.pressPosition.y * k.y};
    e.delta = {e.delta.x * k.x, e.delta.y * k.y};
  }
}
void Reset() { S() = State{}; }

}  // namespace gx::EventSystem
