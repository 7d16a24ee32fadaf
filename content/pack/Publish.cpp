/*
 * Moves staged files into the target one by one, then deletes what only the previous manifest
 * lists and records the new list for the next run.
 */
#include "content/pack/Publish.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace gx::content {

namespace fs = std::filesystem;

bool Publish(const Package& staged, const std::string& folder) {
  const std::string manifestPath = folder + ".manifest";
  std::set<std::string> previous;
  if (auto text = Files::ReadText(manifestPath)) {
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) previous.insert(line);
  }
  std::error_code ec;
  std::string manifest;
  for (const auto& [relative, size] : staged.files()) {
    fs::path to = fs::path(folder) / relative;
    fs::create_directories(to.parent_path(), ec);
    // A rename cannot cross file systems, so the staging root must be on the same one as `folder`.
    fs::rename(fs::path(staged.root()) / relative, to, ec);
    if (ec) {
      Log::Error("Unable to move " + relative + " into " + folder + ": " + ec.message());
      return false;
    }
    // What remains in the set is stale. Without an earlier manifest the set is empty and nothing
    // is deleted.
    previous.erase(relative);
    manifest += relative + "\n";
  }
  // Files an earlier run wrote and this one did not (a renamed texture, a dropped slime).
  for (const std::string& stale : previous) fs::remove(fs::path(folder) / stale, ec);
  fs::remove_all(staged.root(), ec);
  return Files::WriteAtomic(manifestPath, manifest);
}

}  // namespace gx::content
