/*
 * Turns key events into held, down and up states that last a frame. BeginFrame clears the previous
 * frame's edges and typed text, then Apply sets new ones. A release in the same frame as its press
 * is put off to the next BeginFrame, so a quick tap still shows as held for a frame.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cstddef>

namespace gx::Keys {

namespace {
struct State {
  bool held = false, down = false, up = false;
  bool releaseNextFrame = false;  // pressed and released within one frame
};
constexpr std::size_t kKeys = static_cast<size_t>(Key::Other) + 1;
std::array<State, kKeys> g_keys;
std::string g_typed;

State* Find(Key key) {
  auto k = static_cast<std::size_t>(key);
  return key == Key::None || k >= kKeys ? nullptr : &g_keys[k];
}

void Release(State& s) {
  // A key that is up, or already waiting to be released, gets no second up edge.
  if (!s.held || s.releaseNextFrame) return;
  if (s.down)
    s.releaseNextFrame = true;
  else {
    s.held = false;
    s.up = true;
  }
}
}  // namespace

bool Held(Key key) {
  const State* s = Find(key);
  return s && s->held;
}
bool Pressed(Key key) {
  const State* s = Find(key);
  return s && s->down;
}
bool Released(Key key) {
  const State* s = Find(key);
  return s && s->up;
}

const std::string& Typed() { return g_typed; }

void BeginFrame() {
  g_typed.clear();
  for (State& s : g_keys) {
    s.down = s.up = false;
    if (s.releaseNextFrame) {
      s.held = false;
      s.up = true;
      s.releaseNextFrame = false;
    }
  }
}

void Apply(const InputEvent& e) {
  if (e.type == InputEvent::Type::Text) {
    g_typed += e.text;
    return;
  }
  State* s = Find(e.key);
  if (!s) return;
  if (e.type == InputEvent::Type::KeyDown) {
    if (s->releaseNextFrame) {
      s->releaseNextFrame = false;  // down, up, down within a frame: still held
    } else if (!s->held) {
      s->held = true;
      s->down = true;
    }
    // Outside the held test, so repeated KeyDown events of a held key type again without a new
    // down edge.
    if (e.key == Key::Backspace) g_typed += '\b';
    if (e.key == Key::Return) g_typed += '\n';
  } else if (e.type == InputEvent::Type::KeyUp) {
    Release(*s);
  }
}

void ReleaseAll() {
  for (State& s : g_keys) Release(s);
}

void Reset() {
  g_keys = {};
  g_typed.clear();
}

}  // namespace gx::Keys
