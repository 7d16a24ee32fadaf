// The asset loader for clips: "Audio/Name" is Name.ogg, else Name.wav, in the packaged folder;
// a path that names its extension is taken as it is.
#include <array>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace gx::Audio {

namespace {
bool HasExtension(const std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

std::string BareName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
  std::vector<std::string> candidates;
  if (HasExtension(path))
    candidates = {path};
  else
    candidates = {path + ".ogg", path + ".wav"};
  for (const std::string& file : candidates) {
    auto bytes = Files::ReadAll(Files::Join(DataFolders::Packaged(), file));
    if (bytes) return AudioClip::Decode(BareName(path), *bytes);
  }
  Log::Warning("Audio clip not found: " + path);
  return nullptr;
}
}  // namespace

void RegisterClipLoader() { Assets::RegisterLoader<AudioClip>(LoadClip); }

}  // namespace gx::Audio
