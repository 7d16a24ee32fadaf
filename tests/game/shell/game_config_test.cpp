// The packaged configuration file: the build's file reads back whole and quietly; a missing file,
// missing keys and malformed values each give the default with one warning.
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/shell/GameConfig.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::test {
namespace {

// Loads configuration from the packaged folder or from literal text, then compares the resulting
// values with a default-constructed GameConfigValues and counts the warnings logged on the way.
// The values are shared by the whole process, so each test leaves them to TearDown to put back. A
// LogCapture is created just before the load it is meant to count.
class Config : public CoreFixture {
 protected:
  void TearDown() override {
    GameConfig::LoadFromText(GameConfig::DefaultFileText(), "defaults");
    CoreFixture::TearDown();
  }
};

TEST_F(Config, ThePackagedFileReadsWithoutAWarning) {
  DataFolders::SetPackaged(PackagedAssetsDir());
  LogCapture log;
  GameConfig::Load();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_TRUE(log.ContainsSubstring("GameConfig: reading"));
  EXPECT_EQ(GameConfig::StorePageAddress(), "market://details?id=" + GameConfigValues{}.PackageIdentifier);
}

TEST_F(Config, AMissingFileGivesEveryDefaultWithOneWarning) {
  DataFolders::SetPackaged(Path("nowhere"));
  // Puts a non-default identifier in place, so the last check proves that the failed load reset
  // it. The capture starts afterwards because this text lacks other keys and logs warnings of its
  // own.
  GameConfig::LoadFromText("PackageIdentifier = com.other.game\n", "earlier");
  LogCapture log;
  GameConfig::Load();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(GameConfig::values().PackageIdentifier, GameConfigValues{}.PackageIdentifier);
}

TEST_F(Config, MalformedValuesFallBackOneWarningEach) {
  std::string good = GameConfig::DefaultFileText();
  // Each row pairs a bad line with the field it must leave at its default. A market address is
  // refused as a privacy policy, and a package identifier is refused with an empty part, with no
  // dot or with extra characters such as & and =.
  struct Case {
    const char* line;
    std::string GameConfigValues::*field;
  } cases[] = {
      {"PrivacyPolicyURL = javascript:alert(1)", &GameConfigValues::PrivacyPolicyURL},
      {"PrivacyPolicyURL = market://details?id=x.y", &GameConfigValues::PrivacyPolicyURL},
      {"GameStoreURL = https://a.example/ x", &GameConfigValues::GameStoreURL},
      {"PackageIdentifier = app..slimes", &GameConfigValues::PackageIdentifier},
      {"PackageIdentifier = slimes", &GameConfigValues::PackageIdentifier},
      {"PackageIdentifier = app.gloopix.slimes&x=1", &GameConfigValues::PackageIdentifier},
      {"AdBannerUnitId = ca-app-pub-1/2 3", &GameConfigValues::AdBannerUnitId},
      {"PushAppId = id;reboot", &GameConfigValues::PushAppId},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // The full default text comes first so that no key is missing. The appended line repeats a
    // key, and the single expected warning is then the one for its bad value.
    GameConfig::LoadFromText(good + c.line + "\n", "test");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.line;
    EXPECT_EQ(GameConfig::values().*(c.field), GameConfigValues{}.*(c.field)) << c.line;
  }
}

TEST_F(Config, GoodValuesAreTakenAndEachMissingKeyIsNamed) {
  LogCapture log;
  // The comment line and the spaces around the identifier must cost no warning and leave no trace
  // in the value.
  GameConfig::LoadFromText(
      "# publisher's file\n"
      "  PackageIdentifier =  com.example.slimes  \n"
      "AdAppId = ca-app-pub-0000000000000000~0000000000\n"
      "not a setting line\n"
      "Colour = blue\n",
      "test");
  EXPECT_EQ(GameConfig::values().PackageIdentifier, "com.example.slimes");
  EXPECT_EQ(GameConfig::values().AdAppId, "ca-app-pub-0000000000000000~0000000000");
  // The store address is built from the loaded identifier, not from the default one.
  EXPECT_EQ(GameConfig::StorePageAddress(), "market://details?id=com.example.slimes");
  // Ten keys missing, one line without "=", one unknown key.
  EXPECT_EQ(log.Count(LogLevel::Warning), 10 + 2);
  EXPECT_TRUE(log.ContainsSubstring("has no PrivacyPolicyURL"));
  EXPECT_EQ(GameConfig::values().PrivacyPolicyURL, GameConfigValues{}.PrivacyPolicyURL);
}

}  // namespace
}  // namespace gx::test
