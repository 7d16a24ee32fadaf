// Painting's fields of the game's state file ("modes.paint").
#pragma once

namespace gx {
class GameManager;
class JsonWriter;
namespace PaintState {
void Write(JsonWriter& w, const GameManager* gm);
}  // namespace PaintState
}  // namespace gx
