// The one input event every backend produces. Positions are framebuffer pixels with the origin at
// the bottom left (y up), as the game's screen points are.
#pragma once

#include <cstdint>
#include <string>

namespace gx {

enum class Key : uint8_t { None, Tab, R, LeftShift, LeftControl, Escape, Back, Backspace, Return, Other };

struct InputEvent {
  // Text: characters typed (UTF-8 in `text`), apart from the key presses that made them.
  enum class Type : uint8_t {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    KeyDown,
    KeyUp,
    Text,
    Focus,
    Resize,
    Quit
  };
  Type type = Type::FingerMove;
  int64_t finger = 0;  // backend's id of the touch point (the mouse is one finger)
  float x = 0, y = 0;
  Key key = Key::None;
  bool focused = true;
  int width = 0, height = 0;  // Resize
  std::string text{};         // Text
};

}  // namespace gx
