// The selection list's fields of the game's state file: every entry with its marks, and what the
// list shows right now (categories, headings and bowls inside the scroll view, the new-slime badge).
#pragma once

namespace gx {
class JsonWriter;
namespace SlimeListState {
void Write(JsonWriter& w);
}  // namespace SlimeListState
}  // namespace gx
