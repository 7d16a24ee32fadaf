// A slime from another player through the real game: offered in the bowl from a file or a link,
// kept as a new slime of the player's own (never replacing one) or declined, and hostile links
// refused with their message while nothing of the player's changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "game/slimes/SlimeLink.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/scenes/StateJson.h"

namespace gx::test {
namespace {

namespace fs = std::filesystem;

// Runs the built game as a separate process with a slime to import, then judges it by the JSON
// states and slime files it leaves in the test's folder. Each Play overwrites state files of the
// same name but keeps the data folder, so a test must read what it needs before playing again, and
// a second Play on the same folder meets the slimes the first one kept.
class ImportScript : public CoreFixture {
 protected:
  // Plays `script` with `received` offered at start; the states it writes land beside it.
  void Play(const std::string& script, const std::string& received, const std::string& data = "data") {
    // ASSERT needs a void function and ends only Play, so after a failed run the test itself goes
    // on to its own checks.
    ASSERT_TRUE(Files::WriteAtomic(Path("s.script"), script));
    // The cd makes the script's bare state names land in the test's folder. The single quotes keep
    // the shell from cutting a link at its # or &, so received must hold no single quote itself.
    const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size 180x320 --script s.script --data " + Path(data) +
                            " --log " + Path("log.txt") + " --import '" + received + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << Path("log.txt");
  }
  JsonValue State(const std::string& name) { return ReadState(Path(name)); }
  static std::string Str(const JsonValue& v, StatePath path) { return StateText(v, path); }
  static bool Flag(const JsonValue& v, StatePath path) { return StateFlag(v, path); }
  int UserSlimes() {
    int n = 0;
    // Iterating a folder that is not there would throw, so a missing Data folder counts as 0. Only
    // the default data folder is counted, not another one named to Play.
    if (fs::exists(Path("data/Data")))
      for (const auto& e : fs::directory_iterator(Path("data/Data"))) n += e.path().extension() == ".slimedat";
    return n;
  }
  static std::string PackagedSlime() {
    return (fs::path(GLOOPIX_GAME).parent_path() / "assets" / "Data" / "CandyCane.slimedat").string();
  }
  static std::string LinkTo(const std::string& file, const std::string& name) {
    const std::string bytes = Files::ReadText(file).value_or("");
    return SlimeLink::Make("https://play.example/", std::vector<uint8_t>(bytes.begin(), bytes.end()), name);
  }
};

// Ends in an open tap, so each test adds the button's name and then kAfter. The offer's state is
// written before the tap because the tap ends the offer.
constexpr const char* kOfferThen = "wait 120\nstate offer.json\nwait 1\ntap ";
constexpr const char* kAfter = "\nwait 60\nstate after.json\nquit\n";

TEST_F(ImportScript, AKeptFileBecomesANewSlimeOfTheirOwnEachTime) {
  Play(std::string(kOfferThen) + "ImportKeepButton" + kAfter, PackagedSlime());
  const JsonValue offer = State("offer.json"), kept = State("after.json");
  EXPECT_TRUE(Flag(offer, {"received", "shown"}));
  EXPECT_EQ(Str(offer, {"received", "name"}), "CandyCane");
  const std::string name = Str(kept, {"slimeName"});
  ASSERT_TRUE(name.starts_with("__user_")) << name;
  EXPECT_EQ(Str(kept, {"settings", "LastUsedSlime"}), name);
  const JsonValue* list = kept.Find("slimeList");
  // The next check reads items[0], so an empty or missing list has to stop the test here.
  ASSERT_TRUE(list && !list->items.empty());
  EXPECT_EQ(Str(list->items[0], {"name"}), name);
  // Loaded back from its own file: the same decorations and colour as offered.
  EXPECT_EQ(Str(kept, {"decorations"}), Str(offer, {"decorations"}));
  EXPECT_EQ(Str(kept, {"sheet", "MaterialHue"}), Str(offer, {"sheet", "MaterialHue"}));
  EXPECT_TRUE(fs::exists(Path("data/Icons/" + name + ".jpg")));
  EXPECT_FALSE(Flag(kept, {"received", "shown"}));

  // The same bytes go into the same data folder, this time as a link. The first slime's file is
  // still there, so the count is 1 + 1 = 2. This run overwrites after.json, which is why name was
  // taken out before it.
  Play(std::string(kOfferThen) + "ImportKeepButton" + kAfter, LinkTo(PackagedSlime(), "Candy again"));
  EXPECT_EQ(UserSlimes(), 2) << "a second keep never replaces the first";
  EXPECT_NE(Str(State("after.json"), {"slimeName"}), name);
}

TEST_F(ImportScript, ASentSlimeArrivesInAnotherGameAsTheSameSlime) {
  // The sender keeps a slime, then sends it from "My slimes"; the link is what the share sheet got.
  Play(std::string(kOfferThen) +
           "ImportKeepButton\nwait 60\nstate sender.json\ntap OpenSlimeSelectorButton\nwait 40\ntap AddModeTab\n"
           "wait 30\nshare ok\ntap SendButton\nwait 10\nstate sent.json\nquit\n",
       PackagedSlime());
  const JsonValue sender = State("sender.json"), sent = State("sent.json");
  const std::string link = Str(sent, {"modes", "lastShare", "text"});
  // Stops the test if the text is no link, since the friend's game is started with it.
  ASSERT_TRUE(SlimeLink::LooksLikeLink(link)) << link;
  // rfind from position 0 can match only at the very start, so this is a prefix check.
  EXPECT_EQ(link.rfind("https://gloopix.example/play/#slime=", 0), 0u) << link;
  EXPECT_EQ(Str(sent, {"message"}), "Slime sent!");

  // A friend's game, with a folder of its own, opens the link and keeps it.
  Play(std::string(kOfferThen) + "ImportKeepButton" + kAfter, link, "friend");
  // The sender's script writes only sender.json and sent.json, so this state comes from the
  // friend's run.
  const JsonValue friendState = State("after.json");
  EXPECT_TRUE(Str(friendState, {"slimeName"}).starts_with("__user_"));
  EXPECT_EQ(Str(friendState, {"decorations"}), Str(sender, {"decorations"}));
  EXPECT_EQ(Str(friendState, {"sheet", "MaterialHue"}), Str(sender, {"sheet", "MaterialHue"}));
}

TEST_F(ImportScript, ADeclinedLinkLeavesTheBowlAndTheFolderAsTheyWere) {
  Play(std::string(kOfferThen) + "ImportNoButton" + kAfter, LinkTo(PackagedSlime(), "Candy from Sam"));
  const JsonValue offer = State("offer.json"), after = State("after.json");
  // The name put in the link is the one offered, not the CandyCane seen when the file itself is
  // opened.
  EXPECT_EQ(Str(offer, {"received", "name"}), "Candy from Sam");
  EXPECT_EQ(Str(after, {"slimeName"}), "DefaultGoo");
  EXPECT_EQ(Str(after, {"decorations"}), "0");
  EXPECT_FALSE(Flag(after, {"received", "shown"}));
  EXPECT_EQ(UserSlimes(), 0);
}

TEST_F(ImportScript, HostileLinksShowTheirMessageAndChangeNothing) {
  const std::string good = LinkTo(PackagedSlime(), "");
  // Everything after the first = is the slime's data. This holds as long as the address in LinkTo
  // has no = of its own.
  const std::string data = good.substr(good.find('=') + 1);
  // Each case breaks a different thing, and its message shows which check refused it: one
  // character swapped at index 20 with the length unchanged, readable data that is no slime, the
  // first half of a good slime, and a whole slime whose name points out of its folder.
  const struct {
    std::string link, message;
  } cases[] = {
      {"#slime=" + data.substr(0, 20) + "*" + data.substr(21),
       "That slime link is damaged: some of its letters are wrong."},
      {"#slime=aGVsbG8gd29ybGQ", "That link does not hold a slime."},
      {"#slime=" + data.substr(0, data.size() / 2), "That slime is damaged and cannot be opened."},
      {"#slime=" + data + "&name=..%2Fsettings.txt", "That slime's name cannot be used."},
  };
  for (const auto& c : cases) {
    // Nothing is tapped, as a refused link makes no offer. The rounds share one data folder, so a
    // slime wrongly kept in one round would also fail the count in the later ones.
    Play("wait 120\nstate after.json\nquit\n", c.link);
    const JsonValue after = State("after.json");
    EXPECT_EQ(Str(after, {"message"}), c.message) << c.link.substr(0, 40);
    EXPECT_FALSE(Flag(after, {"received", "shown"}));
    EXPECT_EQ(Str(after, {"slimeName"}), "DefaultGoo");
    EXPECT_EQ(UserSlimes(), 0);
  }
}

}  // namespace
}  // namespace gx::test
