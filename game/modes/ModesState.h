// The modes' fields of the game's state file: the selected tabs, painting, the last picture and
// share, the cameras.
#pragma once

namespace gx {
class GameManager;
class JsonWriter;
namespace ModesState {
void Write(JsonWriter& w, const GameManager* gm);
}  // namespace ModesState
}  // namespace gx
