// Painting's fields of the game's state file ("modes.paint").
#pragma once

namespace gx {
class JsonWriter;
namespace PaintState {
void Write(JsonWriter& w);
}  // namespace PaintState
}  // namespace gx
