/*
 * Collects events as they are pushed and hands them out in order once a frame, finger events to
 * Fingers, key and text events to Keys. Update starts the new frame in both before applying any
 * event, else the fresh presses would be cleared at once.
 */
#include "engine/input/Input.h"

#include <vector>

#include "engine/core/Engine.h"

namespace gx::Input {

namespace {
std::vector<InputEvent> g_queue;
}  // namespace

void Install() { Engine::AddHook(FramePhase::Input, Update, HookOrder::Input); }

void PushEvent(const InputEvent& e) { g_queue.push_back(e); }

void Update() {
  Fingers::BeginFrame();
  Keys::BeginFrame();
  std::vector<InputEvent> events;
  // Empties the queue before the loop, so an event pushed meanwhile waits for the next frame.
  events.swap(g_queue);
  using T = InputEvent::Type;
  for (const InputEvent& e : events) {
    switch (e.type) {
      case T::FingerDown:
      case T::FingerMove:
      case T::FingerUp:
      case T::FingerCancel: Fingers::Apply(e); break;
      case T::KeyDown:
      case T::KeyUp:
      case T::Text: Keys::Apply(e); break;
      case T::Focus:
        if (!e.focused) {
          Fingers::LiftAll();
          Keys::ReleaseAll();
        }
        break;
      default: break;
    }
  }
}

bool GetKey(Key key) { return Keys::Held(key); }
bool GetKeyDown(Key key) { return Keys::Pressed(key); }
bool GetKeyUp(Key key) { return Keys::Released(key); }
const std::string& inputString() { return Keys::Typed(); }

void Reset() {
  g_queue.clear();
  Fingers::Reset();
  Keys::Reset();
}

}  // namespace gx::Input
