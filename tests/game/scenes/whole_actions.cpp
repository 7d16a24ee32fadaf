// Every action that saves more than once survives a kill whole: the game is killed just before
// each change its action makes to the data folder (the script's `stopwrite N`), started again,
// and must show the whole action or none of it, with no temporary file or orphan icon left. A
// run that is not killed is the whole action. Unlock, delete and the daily gift run here; with
// GLOOPIX_KILL_ALL=1 the purchase, the wheel and the creation of a slime too (scripts/test).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::test {
namespace {

namespace fs = std::filesystem;

// Broken is everything that is neither the state before nor the finished action, such as coins
// taken with nothing unlocked.
enum class Outcome { None, Whole, Broken };
// Turns the outcome into a word, so a failed check prints it instead of a number.
const char* Name(Outcome o) { return o == Outcome::None ? "none" : o == Outcome::Whole ? "whole" : "broken"; }

// Gives null as soon as a key on the path is missing. The result points into v, so v must outlive
// it.
const JsonValue* At(const JsonValue& v, std::initializer_list<const char*> path) {
  const JsonValue* at = &v;
  for (const char* k : path)
    if (!at || !(at = at->Find(k))) return nullptr;
  return at;
}
// -1 stands for a missing or non-numeric value. It equals none of the exact balances the judges
// compare with, so a state without coins does not match them by accident.
double Number(const JsonValue& v, std::initializer_list<const char*> path) {
  const JsonValue* at = At(v, path);
  return at && at->kind == JsonValue::Kind::Number ? std::stod(at->text) : -1;
}
// A missing list counts as an empty one.
bool Holds(const JsonValue* list, const std::string& name) {
  if (list)
    for (const JsonValue& e : list->items)
      if (e.text == name) return true;
  return false;
}

// One action as data: the folder it starts from, the script that performs it and the judge of what
// is left. The steps must contain the text "stopwrite N", because the test replaces the N with a
// number.
struct Action {
  const char* name;
  std::string settings;                             // the data folder's settings file before
  std::function<void(const fs::path& data)> plant;  // more of the data folder, if any
  std::string steps;                                // the action, after the list is closed or not
  // Gets the state the game wrote and the data folder itself, since some actions show in the
  // wallet and others in files.
  std::function<Outcome(const JsonValue& state, const fs::path& data)> judge;
};

// The same 1500 coins and 100 gems as a new player. The judges' balances are worked out from
// these, so changing them means changing the judges.
const std::string kPlayer = "gloopix-settings 1\ni\tCoins\t1500\ni\tGems\t100\n";

// Each script puts "stopwrite N" after its preparations, so that the count starts with the action
// and not with what the game wrote on the way there.
std::vector<Action> Actions(bool all) {
  // For the actions that start on the play screen. Delete and purchase start on the list and leave
  // this out.
  const std::string toPlay = "wait 20\ntap SlimeSelectorPanelClose\nwaitsec 3\n";
  std::vector<Action> a = {
      {"unlock", kPlayer, nullptr,
       toPlay + "stopwrite N\ntap CreateSlimeButton\nwaitsec 4\ntap UnlockButton\nwait 20\n"
                "tap CreationSlimeLockedPanelBuyButton\nwait 20\n",
       [](const JsonValue& s, const fs::path&) {
         // The unlock costs 500, so whole means unlocked with 1000 left. Unlocked with 1500, or
         // still locked with 1000, is broken.
         const bool unlocked = Holds(At(s, {"unlocks", "creation"}), "Cloud");
         const double coins = Number(s, {"CoinsCount"});
         if (!unlocked && coins == 1500) return Outcome::None;
         if (unlocked && coins == 1000) return Outcome::Whole;
         return Outcome::Broken;
       }},
      {"delete", kPlayer,
       [](const fs::path& data) {
         // A packaged slime is copied under a user's name, so there is a slime with a file and an
         // icon to delete.
         const std::string assets = PackagedAssetsDir();
         fs::create_directories(data / "Data");
         fs::create_directories(data / "Icons");
         fs::copy_file(assets + "/Data/MintJelly.slimedat", data / "Data/__user_1999.slimedat");
         fs::copy_file(assets + "/Icons/MintJelly.jpg", data / "Icons/__user_1999.jpg");
       },
       "wait 60\nstopwrite N\ntap AddModeTab\nwait 10\ntap DeleteButton\nwait 10\ntap YesButton\nwait 60\n",
       [](const JsonValue& s, const fs::path& data) {
         // Three changes must go together: the slime's file, its icon and the 100 coins given for
         // it, from 1500 to 1600. Any mixture is broken.
         const bool file = fs::exists(data / "Data/__user_1999.slimedat");
         const bool icon = fs::exists(data / "Icons/__user_1999.jpg");
         const double coins = Number(s, {"CoinsCount"});
         if (file && icon && coins == 1500) return Outcome::None;
         if (!file && !icon && coins == 1600) return Outcome::Whole;
         return Outcome::Broken;
       }},
      {"gift", kPlayer, nullptr, toPlay + "tap GiftButton\nwait 30\nstopwrite N\ntap FreeCoinsGiftButton\nwait 10\n",
       [](const JsonValue& s, const fs::path&) {
         // The gift pays 30 coins and shuts its gate. Coins with the gate still open could be
         // claimed twice; a shut gate without them would lose the gift.
         const bool ready = At(s, {"economy", "giftReady"}) && At(s, {"economy", "giftReady"})->boolean;
         const double coins = Number(s, {"CoinsCount"});
         if (ready && coins == 1500) return Outcome::None;
         if (!ready && coins == 1530) return Outcome::Whole;
         return Outcome::Broken;
       }},
  };
  if (!all) return a;
  a.push_back({"purchase", "gloopix-settings 1\ni\tCoins\t5000\ni\tGems\t100\n", nullptr,
               "wait 90\nstopwrite N\ntap PlanetCategoryTab\nwait 32\ntap MoonRock\nwait 10\ntap BuyButton\nwait 10\n",
               [](const JsonValue& s, const fs::path&) {
                 // The key's presence alone marks the slime as bought. Its price is 3000, which is
                 // why this player starts with 5000.
                 const bool unlocked = At(s, {"settings", "Unlocked=MoonRock"}) != nullptr;
                 const double coins = Number(s, {"CoinsCount"});
                 if (!unlocked && coins == 5000) return Outcome::None;
                 if (unlocked && coins == 2000) return Outcome::Whole;
                 return Outcome::Broken;
               }});
  a.push_back({"wheel", kPlayer, nullptr,
               toPlay + "tap GiftButton\nwait 30\nstopwrite N\ntap SpinButton\nwaitsec 9.3\n",
               [](const JsonValue& s, const fs::path&) {
                 // The prize varies, so any gain in coins or gems counts as paid. Under 2 hours
                 // since the last spin means the wheel has been used in this run.
                 const bool used = Number(s, {"economy", "wheelHours"}) < 2;
                 const bool paid = Number(s, {"CoinsCount"}) > 1500 || Number(s, {"GemsCount"}) > 100;
                 if (!used && !paid) return Outcome::None;
                 if (used && paid) return Outcome::Whole;
                 return Outcome::Broken;
               }});
  // Two presses of the key, the second held longer. The creation script plays this twice, before
  // and after choosing a swatch.
  const std::string shift =
      "key LeftShift down\nwait 1\nkey LeftShift up\nwait 1\nkey LeftShift down\nwait 6\n"
      "key LeftShift up\n";
  a.push_back({"create", kPlayer, nullptr,
               // The stirring shortcut works while the developer tools show.
               toPlay + "devtools on\ntap CreateSlimeButton\nwaitsec 4\ntap Jelly\nwaitsec 1\n" + shift +
                   "wait 5\ntap Swatch0\nwait 20\nwaitsec 0.7\n" + shift +
                   "wait 10\ntap Stars\nwait 3\nkey LeftShift down\nwait 2\nkey LeftShift up\nwait 5\n"
                   "stopwrite N\ntap CreateDoneButton\nwaitsec 2\n",
               [](const JsonValue&, const fs::path& data) {
                 int files = 0, icons = 0;
                 // With an error code, a folder that does not exist gives an empty walk instead of
                 // an exception. A kill before the first write can leave no such folder, and that
                 // must count as none.
                 std::error_code ec;
                 for (const auto& e : fs::directory_iterator(data / "Data", ec))
                   files += e.path().filename().string().starts_with("__user_");
                 for (const auto& e : fs::directory_iterator(data / "Icons", ec))
                   icons += e.path().filename().string().starts_with("__user_");
                 if (files == 0 && icons == 0) return Outcome::None;
                 if (files == 1 && icons == 1) return Outcome::Whole;
                 return Outcome::Broken;
               }});
  return a;
}

// The game runs as a process of its own here, because a kill must end the game and not the test.
// The two meet only through files in dir_: the script, the data folder and state.json.
class WholeActions : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* build = std::getenv("GLOOPIX_BINARY_DIR");
    dir_ = (build ? fs::path(build) : fs::temp_directory_path()) / "whole-actions";
    // Clears what an earlier run left, so no old state file can be read as a new one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Plays a script; true when the game ended by itself, false when it was killed.
  bool Play(const std::string& script, const fs::path& data) {
    Write("play.script", script);
    // exec puts the game in the shell's place, so a kill reaches this process as the game's own
    // end.
    const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 exec " +
                            std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size 180x320 --script play.script --data " + data.string() +
                            " --log " + (dir_ / "log.txt").string() + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    // The kill may appear as a signal, or as the exit code a shell gives for one, 128 + 9 = 137.
    // Both count.
    const bool killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                        (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
    // Any other ending, such as a crash or an error code, fails the test instead of passing for a
    // kill.
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return !killed;
  }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(Files::WriteAtomic((dir_ / name).string(), text));
  }
  // The game writes state.json into dir_, where the command starts it. If the file is missing or
  // malformed, the test fails and an empty value is returned.
  JsonValue State() {
    JsonValue v;
    std::string error;
    EXPECT_TRUE(ParseJson(Files::ReadText((dir_ / "state.json").string()).value_or(""), v, error)) << error;
    return v;
  }
  // Temporary files and icons whose slime is gone, anywhere in the data folder.
  static std::vector<std::string> Leftovers(const fs::path& data) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(data)) {
      const std::string name = e.path().filename().string();
      if (name.find(".tmp") != std::string::npos) out.push_back(name);
      // An icon belongs to the slime with the same stem: Icons/__user_1999.jpg needs
      // Data/__user_1999.slimedat.
      if (e.path().parent_path().filename() == "Icons" && name.starts_with("__user_") &&
          !fs::exists(data / "Data" / (e.path().stem().string() + ".slimedat")))
        out.push_back(name);
    }
    return out;
  }
  fs::path dir_;
};

// For each action n rises until a run ends without being killed, which means that every write has
// had its turn. An action with three writes is killed at n = 1, 2 and 3 and finishes at n = 4.
TEST_F(WholeActions, AKillAtAnyWriteLeavesTheWholeActionOrNoneOfIt) {
  const char* all = std::getenv("GLOOPIX_KILL_ALL");
  const char* only = std::getenv("GLOOPIX_KILL_ONLY");  // one action by its name, while working on it
  for (const Action& action : Actions(all && *all == '1')) {
    if (only && *only && action.name != std::string(only)) continue;
    int killedRuns = 0;
    // The limit stops the loop for an action whose runs are killed every time.
    for (int n = 1; n < 40; ++n) {
      SCOPED_TRACE(std::string(action.name) + ", killed before write " + std::to_string(n));
      const fs::path data = dir_ / "data";
      // Every run starts from the same folder, so write n is the same write each time and nothing
      // is left from the run before.
      fs::remove_all(data);
      fs::create_directories(data);
      Write("data/settings.txt", action.settings);
      if (action.plant) action.plant(data);
      std::string steps = action.steps;
      // 11 is the length of "stopwrite N", so the placeholder is replaced whole.
      steps.replace(steps.find("stopwrite N"), 11, "stopwrite " + std::to_string(n));
      const bool finished = Play(steps + "state state.json\nquit\n", data);
      if (finished) {
        // Not killed: the action ran to its end.
        EXPECT_EQ(Name(action.judge(State(), data)), std::string("whole"));
        break;
      }
      ++killedRuns;
      // Started again on the same folder without a stopwrite. Whatever the game completes or
      // undoes at its start happens in these 60 frames, and only then is the state written and
      // judged.
      ASSERT_TRUE(Play("wait 60\nstate state.json\nquit\n", data));
      const Outcome o = action.judge(State(), data);
      EXPECT_NE(o, Outcome::Broken) << Name(o);
      EXPECT_TRUE(Leftovers(data).empty()) << Leftovers(data).front();
      const JsonValue s = State();
      // A note left behind would mean that the action is still open after the restart, even if the
      // rest looks right.
      EXPECT_EQ(At(s, {"settings", "PendingAction"}), nullptr) << "an unfinished action stays noted";
    }
    RecordProperty(std::string(action.name) + "_kills", killedRuns);
    // With no kill at all the first run would have finished, and nothing about interruptions would
    // have been tested.
    EXPECT_GT(killedRuns, 0) << action.name << " writes nothing";
  }
}

}  // namespace
}  // namespace gx::test
