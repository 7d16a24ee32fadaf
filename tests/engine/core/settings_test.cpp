/*
 * Tests the settings store through its file. Some cases set values, save and load again; others
 * write file text directly and check which keys survive, how many warnings are logged and what a
 * later save does with a file that could not be fully read. Settings is static, so a case must
 * call Load after writing the file to see its content. The last cases cover the rotation of kept
 * copies and the removal of leftover temporary files.
 */
#include <cmath>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class SettingsStore : public CoreFixture {};

TEST_F(SettingsStore, ValuesSurviveARestart) {
  Settings::SetInt("Coins", 1500);
  Settings::SetFloat("Volume", 0.25f);
  Settings::SetString("LastUsedSlime", "DefaultGoo");
  // Tab and newline separate fields and lines in the file, and a backslash starts an escape, so
  // key and value must both be escaped to come back whole.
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
  // A value of another kind counts as missing for the getter but stays stored, as HasKey shows.
  EXPECT_EQ(Settings::GetInt("Coins", 7), 7);
  EXPECT_TRUE(Settings::HasKey("Coins"));
  Settings::DeleteKey("Coins");
  EXPECT_FALSE(Settings::HasKey("Coins"));
}

TEST_F(SettingsStore, UnsavedChangesAreLostOnRestart) {
  Settings::SetInt("Gems", 100);
  Settings::Save();
  Settings::SetInt("Gems", 5);
  // Load throws away what is in memory, so the unsaved 5 gives way to the saved 100.
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Gems"), 100);
}

TEST_F(SettingsStore, DamagedFileGivesDefaultsAndOneWarning) {
  // The second text needs its length given, because it starts with a zero byte, at which a plain C
  // string would end. Neither has the right header, so the whole file is rejected, not just a
  // line.
  const std::string damaged[] = {
      "not a settings file\ni\tCoins\t5\n",  // wrong header
      std::string("\x00\xff\xfe garbage", 12),
  };
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    ASSERT_TRUE(Files::WriteAtomic(Settings::FilePath(), content));
    LogCapture log;
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("Coins", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  }
}

// One bad line costs that line only: the good keys stay, and the file is read the same with CRLF.
TEST_F(SettingsStore, BadLinesAreSkippedAndTheGoodKeysKept) {
  struct Case {
    const char* what;
    std::string content;
    // Counted per load, not per bad line: three bad floats in one file still make one warning.
    int warnings;
  } cases[] = {
      {"good", "gloopix-settings 1\ni\tCoins\t5\ns\tLastUsedSlime\tGalaxy\nf\tVolume\t0.5\n", 0},
      {"CRLF", "gloopix-settings 1\r\ni\tCoins\t5\r\ns\tLastUsedSlime\tGalaxy\r\nf\tVolume\t0.5\r\n", 0},
      {"byte-order mark and CR",
       "\xEF\xBB\xBFgloopix-settings 1\ri\tCoins\t5\rs\tLastUsedSlime\tGalaxy\rf\tVolume\t0.5\r", 0},
      {"bad number", "gloopix-settings 1\ni\tGems\tfive\ni\tCoins\t5\ns\tLastUsedSlime\tGalaxy\nf\tVolume\t0.5\n", 1},
      {"over-long integer",
       "gloopix-settings 1\ni\tCoins\t5\ni\tGems\t99999999999\ns\tLastUsedSlime\tGalaxy\nf\tVolume\t0.5\n", 1},
      {"bad escape", "gloopix-settings 1\ni\tCoins\t5\ns\tName\tbad\\q\ns\tLastUsedSlime\tGalaxy\nf\tVolume\t0.5\n", 1},
      {"non-finite floats",
       "gloopix-settings 1\nf\tA\tnan\ni\tCoins\t5\nf\tB\tinf\nf\tC\t1e99\ns\tLastUsedSlime\tGalaxy\nf\tVolume\t0.5\n",
       1},
      {"unknown kind, no value",
       "gloopix-settings 1\nx\tA\t5\ni\tCoins\t5\ns\tbroken\ns\tLastUsedSlime\tGalaxy\nf\tVolume\t0.5", 1},
  };
  // 99999999999 is above the 32-bit maximum of 2147483647, and 1e99 is above the largest float,
  // about 3.4e38, so both lines are dropped. The last text has no final newline, and its last line
  // still counts.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Files::WriteAtomic(Settings::FilePath(), c.content));
    LogCapture log;
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("Coins", -1), 5);
    EXPECT_EQ(Settings::GetString("LastUsedSlime"), "Galaxy");
    EXPECT_FLOAT_EQ(Settings::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Settings::Keys().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
  }
}

TEST_F(SettingsStore, NonFiniteFloatsAreRefused) {
  Settings::SetFloat("Volume", 0.25f);
  LogCapture log;
  // The earlier value stays, and each refusal logs its own warning.
  for (float bad : {NAN, INFINITY, -INFINITY}) Settings::SetFloat("Volume", bad);
  EXPECT_FLOAT_EQ(Settings::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// A file that is there but cannot be read (or was partly damaged) is never replaced by a save:
// it is moved aside first, byte for byte, and the game plays with what it could read.
TEST_F(SettingsStore, AFileThatCannotBeReadIsKeptBesideBeforeASave) {
  const std::string players = "gloopix-settings 1\ni\tCoins\t1500\n";
  struct Case {
    const char* what;
    std::string content;
    std::function<void()> spoil;
    // What Load can still get from the file; 0 is the default when nothing was readable.
    int coinsRead;
  } cases[] = {
      {"no read permission", players, [] { ::chmod(Settings::FilePath().c_str(), 0); }, 0},
      {"a folder in its place", "", [] { std::filesystem::create_directory(Settings::FilePath()); }, 0},
      {"a damaged line", players + "i\tGems\tlots\n", [] {}, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from an empty folder, so a .bak from the case before cannot satisfy the check below.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Empty content means no file is written, leaving the name free for the folder.
    if (!c.content.empty()) { ASSERT_TRUE(Files::WriteAtomic(Settings::FilePath(), c.content)); }
    c.spoil();
    // Matches the permission case alone: root ignores the mode bits, so the file would be read and
    // 1500 found.
    if (c.coinsRead == 0 && ::geteuid() == 0 && c.content == players) continue;  // root reads anything
    LogCapture log;
    Settings::Load();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Settings::GetInt("Coins"), c.coinsRead);
    Settings::SetInt("Coins", 7);
    ASSERT_TRUE(Settings::Save());
    const std::string aside = Settings::FilePath() + ".bak";
    ASSERT_TRUE(std::filesystem::exists(aside));
    ::chmod(aside.c_str(), 0644);
    // The chmod above is needed because a moved file keeps its mode 0.
    if (!c.content.empty()) { EXPECT_EQ(Files::ReadText(aside).value_or(""), c.content); }
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("Coins"), 7);
    // The next save has nothing left to keep.
    ASSERT_TRUE(Settings::Save());
    // The file on disk now comes from the save above and was read without trouble, so no second
    // copy is made.
    EXPECT_FALSE(std::filesystem::exists(Settings::FilePath() + ".bak2"));
  }
}

// Nine kept copies already: the oldest goes, so a damaged line never stops the saves for good.
TEST_F(SettingsStore, KeptCopiesRotateWhenAllNineAreThere) {
  // The first copy has no number: .bak, then .bak2 up to .bak9.
  auto aside = [](int i) { return Settings::FilePath() + ".bak" + (i == 1 ? "" : std::to_string(i)); };
  for (int i = 1; i <= 9; ++i) ASSERT_TRUE(Files::WriteAtomic(aside(i), "copy " + std::to_string(i)));
  const std::string damaged = "gloopix-settings 1\ni\tCoins\t5\ni\tGems\tlots\n";
  ASSERT_TRUE(Files::WriteAtomic(Settings::FilePath(), damaged));
  Settings::Load();
  Settings::SetInt("Coins", 7);
  ASSERT_TRUE(Settings::Save());
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Coins"), 7);
  // "copy 1" was dropped, the others moved down one, and the damaged file took the free place 9.
  EXPECT_EQ(Files::ReadText(aside(1)).value_or(""), "copy 2");
  EXPECT_EQ(Files::ReadText(aside(8)).value_or(""), "copy 9");
  EXPECT_EQ(Files::ReadText(aside(9)).value_or(""), damaged);
  EXPECT_FALSE(Files::Exists(aside(10)));
}

TEST_F(SettingsStore, StartRemovesTemporaryFilesOfDeadWritersOnly) {
  pid_t dead = fork();
  ASSERT_GE(dead, 0);
  // _exit ends the child without running the test program's exit handlers or destructors.
  if (dead == 0) _exit(0);
  // Reaping matters: an unreaped child still holds its process id and could look alive.
  waitpid(dead, nullptr, 0);
  const std::string stale = Settings::FilePath() + ".tmp" + std::to_string(dead);
  // The parent process is running, so its id marks a file still in use.
  const std::string live = Settings::FilePath() + ".tmp" + std::to_string(::getppid());
  // None of these is the settings file name followed by .tmp and a process id, so the cleanup must
  // pass them over.
  const std::string notOurs[] = {Path("notes.tmp"), Path("notes.tmpx1"), Path(".tmp1")};
  for (const std::string& p : {stale, live, notOurs[0], notOurs[1], notOurs[2]})
    ASSERT_TRUE(Files::WriteAtomic(p, std::string("x"))) << p;
  Settings::Load();
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live));
  for (const std::string& p : notOurs) { EXPECT_TRUE(std::filesystem::exists(p)) << p; }
}

}  // namespace
}  // namespace gx::test
