// Actions that change the settings store (coins, gems) and a file together, made whole across a
// kill. The action is noted in the store and saved in the same atomic write as its change of the
// wallet; its file step follows; then the note is dropped and saved again. A note found at start
// means the game stopped in between: whoever loads the file finishes the action there, or undoes
// the wallet's part when the file step still cannot be done.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gx::ActionJournal {

struct Action {
  std::string kind;  // "unlock", "delete"
  std::vector<std::string> args;
};

// Notes the action in memory; the caller's next save stores it with the wallet's change.
void Note(const Action& action);
// The noted action, if any (a damaged note is dropped with one warning).
std::optional<Action> Pending();
// Drops the note in memory only (an action given up before anything of it was stored).
void Drop();
// Drops the note and saves; false when the save failed (the note stays dropped in memory).
bool Finish();

}  // namespace gx::ActionJournal
