// A text box of the platform's own laid over a text field of the game, where the game cannot take
// typing itself: in a browser a phone's keyboard opens only for a page's own text box. While the
// player types, the box floats at the top of what the keyboard leaves visible, so it is never
// hidden under the keyboard. Natively there is none: the game's field reads the typed characters.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Math.h"

namespace gx::TextEntry {

// Whether this build lays boxes of its own over fields.
bool Available();
// Lays box `id` over `rect` (screen pixels as the interface has them, origin bottom left) showing `text` (while the
// player is not typing in it), at most `maxBytes` long.
void Show(int id, const Rect& rect, const std::string& text, size_t maxBytes);
void Hide(int id);

// What the player did in box `id` since the last call: the text when it changed, and whether they
// finished (Return, or the box let go of the keyboard).
struct Edit {
  bool changed = false;
  std::string text;
  bool finished = false;
};
Edit Take(int id);

}  // namespace gx::TextEntry
