// The economy's fields of the game's state file (scripts and tests read them).
#pragma once

namespace gx {
class GameManager;
class JsonWriter;
namespace EconomyState {
// `gm`, the scene controller, holds the offer indicators and the reward wheel; none: they are left out.
void Write(JsonWriter& w, const GameManager* gm);
}  // namespace EconomyState
}  // namespace gx
