#include "content/pack/Generate.h"

#include <filesystem>
#include <vector>

#include "content/pack/Package.h"
#include "content/pack/Parallel.h"
#include "content/sound/SoundList.h"
#include "content/textures/TextureList.h"
#include "engine/core/Log.h"

namespace gx::content {

namespace fs = std::filesystem;

namespace {

constexpr int TextureSize = 512;

bool WriteTextures(Package& pkg) {
  std::vector<TextureRecipe> recipes = AllTextures();
  std::vector<Image> images(recipes.size());
  ParallelFor(recipes.size(), [&](size_t i) { images[i] = recipes[i].paint(TextureSize); });
  bool ok = true;
  for (size_t i = 0; i < recipes.size(); ++i) ok = pkg.WriteTexture(recipes[i].name, recipes[i].kind, images[i]) && ok;
  return ok;
}

bool WriteSounds(Package& pkg) {
  std::vector<SoundRecipe> recipes = AllSounds();
  std::vector<std::vector<uint8_t>> files(recipes.size());
  ParallelFor(recipes.size(), [&](size_t i) {
    Wave w = recipes[i].make();
    files[i] = recipes[i].format == SoundFormat::Ogg ? EncodeOgg(w, 0.2f) : EncodeWav(w);
  });
  bool ok = true;
  for (size_t i = 0; i < recipes.size(); ++i) {
    if (files[i].empty()) Log::Error("Unable to encode sound " + recipes[i].name);
    ok = !files[i].empty() && pkg.Write("Audio/" + recipes[i].name + SoundExtension(recipes[i].format), files[i]) && ok;
  }
  return ok;
}

// Only a folder that is missing, empty or a previous output (it has the catalogue) is replaced.
bool SafeToReplace(const fs::path& dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return true;
  return fs::is_directory(dir, ec) && (fs::is_empty(dir, ec) || fs::exists(dir / "Elements.txt", ec));
}

}  // namespace

bool Generate(const GenerateOptions& options) {
  fs::path out(options.outDir);
  fs::path staging = out;
  staging += ".partial";
  if (!SafeToReplace(out)) {
    Log::Error("Refusing to replace " + out.string() + ": it is not a packaged data folder");
    return false;
  }
  std::error_code ec;
  fs::remove_all(staging, ec);
  Package pkg(staging.string());

  bool ok = WriteTextures(pkg);
  ok = WriteSounds(pkg) && ok;

  if (!ok || !pkg.ok()) {
    Log::Error("Content generation failed");
    return false;
  }
  fs::remove_all(out, ec);
  fs::rename(staging, out, ec);
  if (ec) {
    Log::Error("Unable to move " + staging.string() + " to " + out.string() + ": " + ec.message());
    return false;
  }
  Log::Info("Packaged data folder " + out.string() + ": " + std::to_string(pkg.files().size()) + " files, " +
            std::to_string(pkg.totalBytes() / 1024) + " KB");
  return true;
}

}  // namespace gx::content
