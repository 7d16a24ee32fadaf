/*
 * Tests the settings store through its cycle of set, save and load. Setters change the values in
 * memory, Save writes them to the file, and Load replaces what is in memory with the file's
 * contents, which stands in for a restart. The tests cover odd characters, values of another kind,
 * unsaved changes and files that can't be parsed.
 */
#include "engine/core/Log.h"
#include "tests/core/CoreFixture.h"

namespace gx::test {
namespace {

class SettingsStore : public CoreFixture {};

TEST_F(SettingsStore, ValuesSurviveARestart) {
  Settings::SetInt("Coins", 1500);
  Settings::SetFloat("Volume", 0.25f);
  Settings::SetString("LastUsedSlime", "DefaultGoo");
  // The file separates fields with tabs and entries with line breaks, so these characters and the
  // backslash itself must be escaped on saving and restored on loading.
  Settings::SetString("odd\tkey\nwith\\escapes", "line1\nline2\t\\");
  Settings::SetInt("Unlocked=Galaxy", 1);
  ASSERT_TRUE(Settings::Save());

  Settings::Load();  // what a new start of the game does
  EXPECT_EQ(Settings::GetInt("Coins"), 1500);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(Settings::GetString("LastUsedSlime", "x"), "DefaultGoo");
  EXPECT_EQ(Settings::GetString("odd\tkey\nwith\\escapes"), "line1\nline2\t\\");
  EXPECT_EQ(Settings::GetInt("Unlocked=Galaxy"), 1);
  EXPECT_EQ(Settings::KindOf("Coins"), "int");
}

TEST_F(SettingsStore, MissingKeysAndOtherKindsGiveDefaults) {
  EXPECT_EQ(Settings::GetString("LastUsedSlime", "DefaultGoo"), "DefaultGoo");
  Settings::SetString("Coins", "lots");
  // A value stored as another kind counts as missing for the getter, although HasKey still finds
  // it.
  EXPECT_EQ(Settings::GetInt("Coins", 7), 7);
  EXPECT_TRUE(Settings::HasKey("Coins"));
  Settings::DeleteKey("Coins");
  EXPECT_FALSE(Settings::HasKey("Coins"));
}

TEST_F(SettingsStore, UnsavedChangesAreLostOnRestart) {
  Settings::SetInt("Gems", 100);
  Settings::Save();
  Settings::SetInt("Gems", 5);
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Gems"), 100);
}

// One bad line discards the whole file: the sample with a valid Coins line before the broken one
// must still give the default.
TEST_F(SettingsStore, DamagedFileGivesDefaultsAndOneWarning) {
  const char* damaged[] = {
      "",                                          // empty
      "not a settings file\ni\tCoins\t5\n",        // wrong header
      "gloopix-settings 1\ni\tCoins\tfive\n",      // bad number
      "gloopix-settings 1\ni\tCoins\t5\ns\tbroken",  // line without a value field
      "gloopix-settings 1\nx\tCoins\t5\n",         // unknown kind
      "gloopix-settings 1\ns\tName\tbad\\q\n",     // bad escape
      "\x00\xff\xfe garbage",
  };
  for (const char* content : damaged) {
    SCOPED_TRACE(content);
    ASSERT_TRUE(Files::WriteAtomic(Settings::FilePath(), std::string(content)));
    // A new capture for each sample, so the count covers this load alone.
    LogCapture log;
    Settings::Load();
    // The default of -1 differs from the 5 in the samples, so a value that slipped through would
    // show.
    EXPECT_EQ(Settings::GetInt("Coins", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  }
  // The game goes on and its next save mends the file.
  Settings::SetInt("Coins", 3);
  ASSERT_TRUE(Settings::Save());
  LogCapture log;
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Coins"), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace gx::test
