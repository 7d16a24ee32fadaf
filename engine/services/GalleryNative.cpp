/*
 * Copies an existing picture into an album folder under a free numbered name. PlatformSave reads
 * the whole source first, then AlbumFolder finds and makes the target through PicturesFolder,
 * FreePath chooses the name, and the result goes back through Services::Post, so the answer runs
 * when the queue is drained and not inside the call.
 */
#include <cstdlib>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Gallery.h"
#include "engine/services/ServiceQueue.h"

namespace gx::Gallery {
namespace {

std::string Home() {
  const char* h = std::getenv("HOME");
  return h && *h ? h : "/tmp";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in the user's user-dirs.dirs.
std::string FromUserDirs() {
  const char* cfg = std::getenv("XDG_CONFIG_HOME");
  const std::string file = (cfg && *cfg ? std::string(cfg) : Home() + "/.config") + "/user-dirs.dirs";
  auto text = Files::ReadText(file);
  if (!text) return "";
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("XDG_PICTURES_DIR=", 0) != 0) continue;
    // The key with its equals sign is 17 characters. The quotes go before the $HOME test, which
    // needs $HOME at the very start: with HOME=/home/me, "$HOME/Pictures" in quotes becomes
    // /home/me/Pictures.
    std::string v = line.substr(17);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = Home() + v.substr(5);
    if (!v.empty() && v.front() == '/') return v;
  }
  return "";
}

}  // namespace

std::string PicturesFolder() {
  if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env == '/') return env;
  if (std::string u = FromUserDirs(); !u.empty()) return u;
  return Home() + "/Pictures";
}

std::string AlbumFolder(const std::string& album) {
  // The album is the game's own; a separator in it is not allowed to leave the folder.
  const std::string dir = Files::Join(PicturesFolder(), album);
  // The name is tested before CreateDirectories in the same condition, so a refused album leaves
  // no folder behind.
  if (album.find('/') != std::string::npos || album == ".." || !Files::CreateDirectories(dir)) {
    Log::Warning("Gallery: the album folder " + dir + " cannot be made");
    return "";
  }
  return dir;
}

std::string FreePath(const std::string& folder, const std::string& namePattern) {
  int n = 1;
  while (Files::Exists(Files::Join(folder, NameFor(namePattern, n))) && n < 1000000) ++n;
  return Files::Join(folder, NameFor(namePattern, n));
}

void PlatformSave(const std::string& existingPath, const std::string& album, const std::string& namePattern,
                  Answer answer) {
  SaveResult r;
  auto bytes = Files::ReadAll(existingPath);
  if (!bytes) {
    Log::Warning("Gallery: " + existingPath + " cannot be read");
  } else if (namePattern.find('/') != std::string::npos) {
    Log::Warning("Gallery: the name " + namePattern + " would leave the album");
  } else if (const std::string dir = AlbumFolder(album); !dir.empty()) {
    const std::string path = FreePath(dir, namePattern);
    if (Files::WriteAtomic(path, *bytes)) r = {true, path};
  }
  // Reached on failure too: r then still has its defaults, ok false and an empty path.
  Services::Post([answer, r] { answer(r); });
}

}  // namespace gx::Gallery
