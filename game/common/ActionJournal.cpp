#include "game/common/ActionJournal.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace gx::ActionJournal {

namespace {
constexpr const char* kKey = "PendingAction";
}

void Note(const Action& action) {
  std::string text = action.kind;
  for (const std::string& a : action.args) text += "\t" + a;
  Settings::SetString(kKey, text);
}

std::optional<Action> Pending() {
  if (!Settings::HasKey(kKey)) return std::nullopt;
  const std::string text = Settings::GetString(kKey, "");
  Action a;
  size_t start = 0;
  for (;;) {
    const size_t tab = text.find('\t', start);
    std::string field = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (a.kind.empty())
      a.kind = std::move(field);
    else
      a.args.push_back(std::move(field));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  if (a.kind.empty()) {
    Log::Warning("The stored unfinished action is unreadable; it is dropped");
    Settings::DeleteKey(kKey);
    return std::nullopt;
  }
  return a;
}

void Drop() { Settings::DeleteKey(kKey); }

bool Finish() {
  Settings::DeleteKey(kKey);
  return Settings::Save();
}

}  // namespace gx::ActionJournal
