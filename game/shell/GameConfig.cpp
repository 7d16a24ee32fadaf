/*
 * Turns "Key = value" text into the game's settings and hands them out. Load reads the packaged
 * file and passes its text to LoadFromText, which checks each value by its kind and replaces the
 * shared settings in one step at the end. One table ties each key to its kind and field; parsing,
 * the check for absent keys and the default file text all run from it. Readers get a reference to
 * the shared settings, which hold the built-in values until a load.
 */
#include "game/shell/GameConfig.h"

#include <cctype>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/OpenUrl.h"

namespace gx {

namespace {

// Chooses the test in Valid and the wording in Describe. A kind added here without a case in Valid
// has all its values refused.
enum class Kind { WebAddress, PackageId, Id };

struct Entry {
  const char* key;
  Kind kind;
  std::string GameConfigValues::*field;
};

// A new field of GameConfigValues needs a row here; without one its key is logged as unknown and
// the field keeps its default.
const Entry kEntries[] = {
    {"PrivacyPolicyURL", Kind::WebAddress, &GameConfigValues::PrivacyPolicyURL},
    {"GameStoreURL", Kind::WebAddress, &GameConfigValues::GameStoreURL},
    {"PackageIdentifier", Kind::PackageId, &GameConfigValues::PackageIdentifier},
    {"AdPartnersURL", Kind::WebAddress, &GameConfigValues::AdPartnersURL},
    {"WebGameURL", Kind::WebAddress, &GameConfigValues::WebGameURL},
    {"AdAppId", Kind::Id, &GameConfigValues::AdAppId},
    {"AdBannerUnitId", Kind::Id, &GameConfigValues::AdBannerUnitId},
    {"AdInterstitialUnitId", Kind::Id, &GameConfigValues::AdInterstitialUnitId},
    {"AdRewardedUnitId", Kind::Id, &GameConfigValues::AdRewardedUnitId},
    {"AdNativeUnitId", Kind::Id, &GameConfigValues::AdNativeUnitId},
    {"AdPublisherId", Kind::Id, &GameConfigValues::AdPublisherId},
    {"PushAppId", Kind::Id, &GameConfigValues::PushAppId},
};

// Built on the first call, so reading the settings before Load gives the defaults.
GameConfigValues& Current() {
  static GameConfigValues v;
  return v;
}

// Also removes the carriage return of Windows line ends, since getline splits only at the newline.
// Text of blanks alone gives an empty string.
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// "app.gloopix.slimes": two or more dot-separated names of letters, digits and underscores, each
// starting with a letter.
bool IsPackageId(const std::string& v) {
  if (v.empty() || v.size() > 150) return false;
  int parts = 0;
  // True while the next character must begin a name. "app.gloopix.slimes" counts 3 parts;
  // "app..slimes" fails at the second dot, and "app." ends with this still true and is refused.
  bool start = true;
  for (char c : v) {
    auto u = static_cast<unsigned char>(c);
    if (c == '.') {
      if (start) return false;
      start = true;
    } else if (start) {
      if (!std::isalpha(u)) return false;
      start = false;
      ++parts;
    } else if (!std::isalnum(u) && c != '_') {
      return false;
    }
  }
  return !start && parts >= 2;
}

// Advert and push ids: letters, digits and . _ - : / ~ (the shapes the advertising and push
// services use), or empty.
bool IsId(const std::string& v) {
  if (v.size() > 200) return false;
  for (char c : v)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("._-:/~").find(c) == std::string_view::npos)
      return false;
  return true;
}

bool Valid(Kind kind, const std::string& v) {
  switch (kind) {
    case Kind::WebAddress:
      return (v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0) && Application::IsOpenableURL(v);
    case Kind::PackageId: return IsPackageId(v);
    case Kind::Id: return IsId(v);
  }
  return false;
}

// Completes the warning "<key> is not ..." in LoadFromText.
const char* Describe(Kind kind) {
  switch (kind) {
    case Kind::WebAddress: return "an http or https address";
    case Kind::PackageId: return "a package identifier like app.gloopix.slimes";
    case Kind::Id: return "an id of letters, digits and . _ - : / ~";
  }
  return "";
}

}  // namespace

const GameConfigValues& GameConfig::values() { return Current(); }

std::string GameConfig::StorePageAddress() { return "market://details?id=" + Current().PackageIdentifier; }

// Starts from fresh defaults, so nothing of an earlier load remains. When a key is repeated the
// last valid value wins; a malformed repeat leaves the earlier one in place, and the warning
// quotes it.
void GameConfig::LoadFromText(const std::string& text, const std::string& source) {
  GameConfigValues v;
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in a warning matches the text.
    ++number;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    // Only the first equals sign splits the line, so an address keeps its own, as in
    // "details?id=app.gloopix.slimes".
    size_t eq = t.find('=');
    std::string where = source + " line " + std::to_string(number);
    if (eq == std::string::npos) {
      Log::Warning("GameConfig: " + where + " is not \"Key = value\"; ignored");
      continue;
    }
    std::string key = Trim(std::string_view(t).substr(0, eq)), value = Trim(std::string_view(t).substr(eq + 1));
    const Entry* entry = nullptr;
    for (const Entry& e : kEntries)
      if (key == e.key) entry = &e;
    if (!entry) {
      Log::Warning("GameConfig: " + where + ": unknown setting \"" + key.substr(0, 60) + "\"; ignored");
      continue;
    }
    if (!Valid(entry->kind, value)) {
      Log::Warning("GameConfig: " + where + ": " + key + " is not " + Describe(entry->kind) + "; using \"" +
                   v.*(entry->field) + "\"");
      // Marked as seen although refused, or the loop at the end would warn about the same key
      // again.
      seen.insert(key);
      continue;
    }
    v.*(entry->field) = value;
    seen.insert(key);
  }
  for (const Entry& e : kEntries)
    if (!seen.count(e.key))
      Log::Warning("GameConfig: " + source + " has no " + e.key + "; using \"" + v.*(e.field) + "\"");
  Current() = v;
}

void GameConfig::Load() {
  std::string path = Files::Join(DataFolders::Packaged(), kFileName);
  auto text = Files::ReadText(path);
  if (!text) {
    Log::Warning("GameConfig: " + path + " cannot be read; using the built-in settings");
    // Drops whatever an earlier load had set.
    Current() = GameConfigValues{};
    return;
  }
  Log::Info("GameConfig: reading " + path);
  LoadFromText(*text, kFileName);
}

// The text loads back without warnings: an empty id gives "AdAppId = ", whose value trims to
// nothing, and IsId accepts that.
std::string GameConfig::DefaultFileText() {
  GameConfigValues v;
  std::string out =
      "# Gloopix settings whose values the publisher gives: addresses and service ids.\n"
      "# One \"Key = value\" a line; a missing or malformed value falls back to the built-in one.\n";
  for (const Entry& e : kEntries) out += std::string(e.key) + " = " + v.*(e.field) + "\n";
  return out;
}

}  // namespace gx
