/*
 * Lets scripts on the page look into the running game and change its settings. Install puts
 * functions on Module.gloopix that reach the exported C functions through ccall; the queries come
 * back as JSON text and are parsed into objects. Events come from a short list that Record fills,
 * and the state from a writer set with SetStateWriter.
 */
#include "engine/platform/web/WebConsole.h"

#include <deque>
#include <string>

#include <emscripten.h>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/input/Fingers.h"

namespace {
// A static inside a function is built on first use, so the list is ready however early Record is
// called.
std::deque<gx::InputEvent>& Recent() {
  static std::deque<gx::InputEvent> events;
  return events;
}

std::function<std::string()>& StateWriter() {
  static std::function<std::string()> w;
  return w;
}

const char* TypeName(gx::InputEvent::Type t) {
  using T = gx::InputEvent::Type;
  // Without a default, compilers that check enum switches can point out a type added later; the
  // return below catches values outside the enum.
  switch (t) {
    case T::FingerDown: return "down";
    case T::FingerMove: return "move";
    case T::FingerUp: return "up";
    case T::FingerCancel: return "cancel";
    case T::KeyDown: return "keydown";
    case T::KeyUp: return "keyup";
    case T::Text: return "text";
    case T::Focus: return "focus";
    case T::Resize: return "resize";
    case T::Quit: return "quit";
  }
  return "?";
}
}  // namespace

extern "C" {
// The fingers of the last frame: [[index, x, y, touching], ...] in screen pixels.
EMSCRIPTEN_KEEPALIVE const char* gloopix_fingers() {
  // Static, so that the returned pointer outlives the call. It holds until the next call of this
  // function; ccall copies the text into a JavaScript string at once. The functions below do the
  // same.
  static std::string out;
  out = "[";
  for (const gx::Finger& f : gx::Fingers::current()) {
    // Only the opening bracket is there before the first entry, so a length above 1 means a comma
    // is due.
    if (out.size() > 1) out += ",";
    out += "[" + std::to_string(f.index) + "," + std::to_string(f.currentPos.x) + "," + std::to_string(f.currentPos.y) +
           "," + (f.isTouching ? "true" : "false") + "]";
  }
  out += "]";
  return out.c_str();
}

// The game's screen size [width, height]: the render resolution, which finger positions use.
EMSCRIPTEN_KEEPALIVE const char* gloopix_screen() {
  static std::string out;
  out = "[" + std::to_string(gx::Screen::width()) + "," + std::to_string(gx::Screen::height()) + "]";
  return out.c_str();
}

// [[type, finger, x, y, key, focused, width, height], ...]
EMSCRIPTEN_KEEPALIVE const char* gloopix_events() {
  static std::string out;
  out = "[";
  for (const gx::InputEvent& e : Recent()) {
    if (out.size() > 1) out += ",";
    // The order must match the indexes that events() reads in the script below. The key goes out
    // as its enum number, so reordering Key changes what scripts see.
    out += std::string("[\"") + TypeName(e.type) + "\"," + std::to_string(e.finger) + "," + std::to_string(e.x) + "," +
           std::to_string(e.y) + "," + std::to_string(static_cast<int>(e.key)) + "," + (e.focused ? "true" : "false") +
           "," + std::to_string(e.width) + "," + std::to_string(e.height) + "]";
  }
  out += "]";
  return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gloopix_state() {
  static std::string out;
  // The writer's text must be valid JSON, since state() parses it; with no writer set, the answer
  // is an empty object.
  out = StateWriter() ? StateWriter()() : "{}";
  return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gloopix_settings_get(const char* key) {
  static std::string value;
  value = gx::Settings::GetString(key);
  return value.c_str();
}

EMSCRIPTEN_KEEPALIVE int gloopix_settings_set(const char* key, const char* value) {
  gx::Settings::SetString(key, value);
  return gx::Settings::Save() ? 1 : 0;
}
}

namespace {
// clang-format off
EM_JS(void, gx_web_console_install, (), {
    Module['gloopix'] = Module['gloopix'] || {};
    Module['gloopix'].fingers = function() {
      return JSON.parse(ccall('gloopix_fingers', 'string', [], [])).map(function(f) {
        return { index: f[0], x: f[1], y: f[2], touching: f[3] };
      });
    };
    Module['gloopix'].screen = function() { return JSON.parse(ccall('gloopix_screen', 'string', [], [])); };
    Module['gloopix'].events = function() {
      return JSON.parse(ccall('gloopix_events', 'string', [], [])).map(function(e) {
        return { type: e[0], finger: e[1], x: e[2], y: e[3], key: e[4], focused: e[5], width: e[6], height: e[7] };
      });
    };
    Module['gloopix'].state = function() { return JSON.parse(ccall('gloopix_state', 'string', [], [])); };
    Module['gloopix'].settings = {
      get: function(key) { return ccall('gloopix_settings_get', 'string', ['string'], [String(key)]); },
      set: function(key, value) {
        // String() turns other values into text, so setting 1 stores "1"; the 1 or 0 that comes
        // back, for saved or not, becomes a boolean.
        return !!ccall('gloopix_settings_set', 'number', ['string', 'string'], [String(key), String(value)]);
      },
    };
});
// clang-format on
}  // namespace

namespace gx {

// An object already at Module.gloopix is kept and only gains these functions.
void WebConsole::Install() { gx_web_console_install(); }
// Replaces any earlier writer. It runs anew on each state() call, so whatever it captures by
// reference must live as long as it is set.
void WebConsole::SetStateWriter(std::function<std::string()> writer) { StateWriter() = std::move(writer); }

void WebConsole::Record(const InputEvent& e) {
  auto& recent = Recent();
  recent.push_back(e);
  // One event in and at most one out keeps the list at 64: the 65th pushes out the first.
  if (recent.size() > 64) recent.pop_front();
}

}  // namespace gx
