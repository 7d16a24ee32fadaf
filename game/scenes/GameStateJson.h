// The game's fields of a script's state file: the current slime, the wallet, the open panels and
// a summary of the sheet.
#pragma once

namespace gx {

class JsonWriter;

namespace GameStateJson {
// Adds the fields to the object `w` has open.
void Write(JsonWriter& w);
}  // namespace GameStateJson

}  // namespace gx
