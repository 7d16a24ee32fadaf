// The packaged configuration file ("GameConfig.txt" in the packaged data folder): the addresses and
// ids whose values are ours to give, one "Key = value" a line. Read once at start; a missing file
// gives every default with one warning, a missing or malformed value its default with one warning.
#pragma once

#include <string>

namespace gx {

struct GameConfigValues {
  std::string PrivacyPolicyURL = "https://gloopix.example/privacy";
  std::string GameStoreURL = "https://play.google.com/store/apps/details?id=app.gloopix.slimes";
  std::string PackageIdentifier = "app.gloopix.slimes";
  std::string AdPartnersURL = "https://gloopix.example/ad-partners";
  // The web game a sent slime's link opens (the page's own address is used in a browser).
  std::string WebGameURL = "https://gloopix.example/play/";
  // Advertising and push ids: empty until the game is published with them.
  std::string AdAppId;
  std::string AdBannerUnitId;
  std::string AdInterstitialUnitId;
  std::string AdRewardedUnitId;
  std::string AdNativeUnitId;
  std::string AdPublisherId;
  std::string PushAppId;
};

namespace GameConfig {
inline constexpr const char* kFileName = "GameConfig.txt";
// Reads the file of the packaged folder (again, each call).
void Load();
// Reads the given text; `source` names it in the log lines.
void LoadFromText(const std::string& text, const std::string& source);
const GameConfigValues& values();
// The store page of the game for the rating prompt: "market://details?id=" + PackageIdentifier.
std::string StorePageAddress();
// The file as the content build writes it (the defaults).
std::string DefaultFileText();
}  // namespace GameConfig

}  // namespace gx
