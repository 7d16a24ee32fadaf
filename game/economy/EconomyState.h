// The economy's fields of the game's state file (scripts and tests read them).
#pragma once

namespace gx {
class JsonWriter;
namespace EconomyState {
void Write(JsonWriter& w);
}
}  // namespace gx
