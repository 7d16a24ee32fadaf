// A save cut short at any moment (the phone kills the game) leaves every file whole: the old
// version or a new one, never half of one, and the next start clears the temporary files.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/create/UnlockableData.h"
#include "game/slimes/SlimeFile.h"
#include "game/slimes/SlimeLoading.h"
#include "game/slimes/SlimeStorage.h"
#include "tests/game/slimes/SampleSlimes.h"

namespace gx {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 300;  // a settings file of a few kilobytes, as after some play

std::string UnlockPath() {
  return Files::Join(DataFolders::Writable(), std::string(DecUnlockableData::FileName.substr(1)));
}
std::string SlimePath() { return SlimeStorage::GetPersistentFname("__user_1"); }

// Generation `g` of all three files.
void SaveGeneration(int g) {
  for (int k = 0; k < kKeys; ++k)
    Settings::SetString("Key" + std::to_string(k), "value of generation " + std::to_string(g));
  Settings::SetInt("Generation", g);
  Settings::Save();
  SlimeProperties slime = test::SampleSlime();
  slime.DecorationCount = g;
  SlimeStorage::Save(SlimePath(), slime);
  DecUnlockableData unlocked;
  unlocked.UnlockedDecoList.emplace();
  for (int i = 0; i <= g % 50; ++i) unlocked.UnlockedDecoList->Add("Deco" + std::to_string(g));
  Files::WriteAtomic(UnlockPath(), EncodeUnlockableData(unlocked));
}

// The generation each file holds; -1 when it is not a whole file of one generation.
int SettingsGeneration() {
  LogCapture log;
  Settings::Load();
  if (log.Count(LogLevel::Warning) != 0 || static_cast<int>(Settings::Keys().size()) != kKeys + 1) return -1;
  const int g = Settings::GetInt("Generation", -1);
  for (int k = 0; k < kKeys; ++k)
    if (Settings::GetString("Key" + std::to_string(k)) != "value of generation " + std::to_string(g)) return -1;
  return g;
}
int SlimeGeneration() {
  auto bytes = Files::ReadAll(SlimePath());
  SlimeProperties got;
  std::string error;
  if (!bytes || bytes->size() < 6 || !DecodeSlimeRecord(std::span(*bytes).subspan(6), got, error)) return -1;
  SlimeProperties expected = test::SampleSlime();
  expected.DecorationCount = got.DecorationCount;
  return got == expected ? got.DecorationCount : -1;
}
int UnlockGeneration() {
  auto bytes = Files::ReadAll(UnlockPath());
  DecUnlockableData got;
  std::string error;
  if (!bytes || !DecodeUnlockableData(*bytes, got, error) || !got.UnlockedDecoList) return -1;
  const std::vector<std::string> names = got.UnlockedDecoList->Names();
  if (names.empty() || names[0].rfind("Deco", 0) != 0) return -1;
  const int g = std::stoi(names[0].substr(4));
  if (static_cast<int>(names.size()) != g % 50 + 1) return -1;
  for (const std::string& n : names)
    if (n != names[0]) return -1;
  return g;
}

std::vector<std::string> Temporaries() {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(DataFolders::Writable()))
    if (e.path().filename().string().find(".tmp") != std::string::npos) found.push_back(e.path().string());
  return found;
}

TEST(KillDuringSave, EveryFileIsOldOrNewAndTheNextStartLeavesNoTemporaryFile) {
  const fs::path root = fs::temp_directory_path() / ("gloopix-kill-" + std::to_string(::getpid()));
  fs::remove_all(root);
  DataFolders::SetWritable(root.string());
  Log::SetConsoleLevel(LogLevel::Warning);
  SlimeLoading::EnsureUserFolders();
  Settings::Load();
  SaveGeneration(0);

  std::mt19937 random(20261224);
  int cutShort = 0, newerSeen = 0;
  constexpr int kKills = 60;
  for (int kill = 0; kill < kKills; ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::SetConsoleLevel(LogLevel::Error);
      for (int g = 1;; ++g) SaveGeneration(g);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 6000)(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    cutShort += !Temporaries().empty();

    // The next start.
    SlimeLoading::EnsureUserFolders();
    const int settings = SettingsGeneration(), slime = SlimeGeneration(), unlock = UnlockGeneration();
    EXPECT_GE(settings, 0) << "kill " << kill;
    EXPECT_GE(slime, 0) << "kill " << kill;
    EXPECT_GE(unlock, 0) << "kill " << kill;
    EXPECT_EQ(Temporaries(), std::vector<std::string>{}) << "kill " << kill;
    newerSeen += settings > 0;
    SaveGeneration(0);
  }
  // The moments were spread over whole saves: some kills found a save half done, some a newer file.
  EXPECT_GT(cutShort, 0);
  EXPECT_GT(newerSeen, 0);
  RecordProperty("kills", kKills);
  RecordProperty("cut_short", cutShort);
  Log::SetConsoleLevel(LogLevel::Info);
  fs::remove_all(root);
}

}  // namespace
}  // namespace gx
