// The packaged data folder the build generated, for the content tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::content::test {

// <binary dir>/apps/gloopix/assets.
inline std::string AssetsDir() { return gx::test::PackagedAssetsDir(); }
// `relative` carries no leading slash, as one is put in here.
inline std::string AssetPath(const std::string& relative) { return AssetsDir() + "/" + relative; }
inline bool AssetExists(const std::string& relative) { return Files::Exists(AssetPath(relative)); }
inline std::optional<std::vector<uint8_t>> ReadAsset(const std::string& relative) {
  return Files::ReadAll(AssetPath(relative));
}

// A name as records give it, found with one of the loader's extensions.
inline bool NamedAssetExists(const std::string& folder, const std::string& name,
                             const std::vector<std::string>& extensions) {
  // Without this an empty name would look for a file called just ".png" and be reported by its
  // path only.
  if (name.empty()) return false;
  for (const std::string& ext : extensions)
    if (AssetExists(folder + name + ext)) return true;
  return false;
}
// Both the full and the low folder must hold the texture, but each is searched by itself, so a
// .png in one and a .jpg in the other will do.
inline bool TextureExists(const std::string& name) {
  return NamedAssetExists("Textures/", name, {".png", ".jpg"}) &&
         NamedAssetExists("Textures-Low/", name, {".png", ".jpg"});
}
inline bool ClipExists(const std::string& name) { return NamedAssetExists("Audio/", name, {".wav", ".ogg"}); }
// As with textures, a material counts only when both quality folders have it.
inline bool MaterialExists(const std::string& name) {
  return NamedAssetExists("Materials/", name, {".mat"}) && NamedAssetExists("Materials-Low/", name, {".mat"});
}
// Templates have a single folder, with no low copy asked for.
inline bool TemplateExists(const std::string& name) { return NamedAssetExists("Prefabs/", name, {".mesh"}); }

}  // namespace gx::content::test
