// Turns fingers into interface events: press, release, click (release on the element that took the
// press, with no drag in between), and drag (after the finger moved past a small threshold; a drag
// taken by an enclosing scroll view cancels the press on the button under the finger).
// It also remembers, per finger, whether the finger started over an element, so the slime can
// ignore fingers that belong to the interface.
#pragma once

#include <cstdint>
#include <map>

#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEvents.h"

namespace gx {

namespace EventSystem {
void PointerDown(int64_t id, Vector2 screenPos);
void PointerMove(int64_t id, Vector2 screenPos);
void PointerUp(int64_t id, Vector2 screenPos);
void PointerCancel(int64_t id);
// Finger events of the engine's input event; other events are ignored.
void Handle(const InputEvent& e);

// Whether the finger (down now, or lifted this frame) started over an interface element.
bool StartedOverUI(int64_t id);
inline bool IsPointerOverGameObject(int64_t id) { return StartedOverUI(id); }
// Fingers that are down now.
const std::map<int64_t, PointerEventData>& Pointers();
// Forgets fingers lifted before this frame; called at the start of every frame's input phase.
void BeginFrame();
// The screen's pixels changed size by `k` (Fingers::rescaledThisFrame): fingers down keep their place.
void Rescale(Vector2 k);
void Reset();
float dragThreshold();  // pixels
}  // namespace EventSystem

// Sends an event to the components of `go` that implement handler H (active and enabled only).
template <class H, class F>
bool Execute(GameObject* go, F call) {
  if (!go || !go->activeInHierarchy()) return false;
  bool any = false;
  for (auto& c : go->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->enabled()) {
      call(*h);
      any = true;
    }
  return any;
}
// The object itself or its nearest ancestor with an enabled handler H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (dynamic_cast<H*>(c.get()) && c->enabled()) return t->gameObject();
  return nullptr;
}

}  // namespace gx
