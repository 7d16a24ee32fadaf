// Names, headers, versions, reading and writing of slime files, and the asset path prefixes the
// records' names are looked up under. A slime is addressed by its bare name; the writable data
// folder wins over the packaged one.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/codec/NrbfTypes.h"
#include "game/slimes/SlimeProperties.h"

namespace gx {

class SlimeStorage {
 public:
  static constexpr std::string_view UFileCode = "zumbly_code1";
  static constexpr std::array<uint8_t, 3> currentVersion{1, 4, 0};
  static constexpr std::array<uint8_t, 3> gloopixFileIdentifier{1, 0, 0};
  static constexpr std::string_view SLIME_PATH = "Data/";
  static constexpr std::string_view ICON_PATH = "Icons/";
  static constexpr std::string_view USER_SLIME_PREFIX = "__user_";
  static constexpr std::string_view AUDIO_PATH = "Audio/";
  static constexpr std::string_view MATERIAL_HIGH_PATH = "Materials/";
  static constexpr std::string_view MATERIAL_LOW_PATH = "Materials-Low/";
  static constexpr std::string_view MESH_PATH = "Prefabs/";
  static constexpr std::string_view TEXTURE_PATH = "Textures/";
  static constexpr std::string_view TEXTURE_LOW_PATH = "Textures-Low/";
  static constexpr std::string_view DefaultSlime = "DefaultGoo";

  // "Materials/" at the high graphics level, "Materials-Low/" otherwise.
  static std::string_view MATERIAL_PATH(bool highGraphicsLevel) {
    return highGraphicsLevel ? MATERIAL_HIGH_PATH : MATERIAL_LOW_PATH;
  }

  static std::string GetPersistentFname(std::string_view name);
  static std::string GetAssetFilenameWithPath(std::string_view name);
  static std::string GetPersistentIconFname(std::string_view name);
  static std::string GetAssetIconFilenameWithPath(std::string_view name);
  static std::string GetPersistentFilePath();  // folder of user slimes
  static std::string GetPersistentIconPath();  // folder of user icons
  // The user slime file if there is one of that name, else the packaged one.
  static std::string SolveSlimeFilename(std::string_view name);

  // prefix + whole seconds from `now` until 2100-01-01 00:00:00 UTC (+ "." + suffix): newer names
  // sort first.
  static std::string GetSortableFilename(std::string_view prefix, std::string_view suffix,
                                         std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
  static std::string CreateUserFname(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

  struct HeaderResult {
    std::optional<std::array<uint8_t, 3>> version;  // none: wrong identifier (or no bytes)
    bool readError = false;                         // the file ended inside the version; `version` holds what was read
  };
  // Checks the identifier at the start of `file` and reads the version after it.
  static HeaderResult RetrievePropertyFileVersion(std::span<const uint8_t> file,
                                                  const std::array<uint8_t, 3>& identifier);

  struct Retrieved {
    std::optional<SlimeProperties> properties;
    std::string decodeError;  // set when the header was fine but the record could not be decoded
  };
  // The record of the named slime. Header and version failures are logged and answered by asking
  // for the default slime; a decoding error is logged and handed to the caller.
  static Retrieved RetrieveSlimeProperties(std::string_view name);

  // Writes `properties` as the file `filename` (a full name), replacing any file of that name.
  static bool Save(const std::string& filename, const SlimeProperties& properties);

  static uint32_t ConvertVersionToLongNumber(const nrbf::VersionTriple& version);
  static std::string ConvertVersionToString(const nrbf::VersionTriple& version);

  // Set by the slime component: changes the current slime to the named one (the default slime
  // when a file cannot be used). Empty: nobody to ask.
  static void SetDefaultSlimeRequest(std::function<void(std::string_view name)> request);

 private:
  static void RequestDefaultSlime();
};

}  // namespace gx
