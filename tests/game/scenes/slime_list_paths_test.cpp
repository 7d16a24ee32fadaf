// The selection list as a player walks it, played in the real game at a phone's size: every
// category reachable from its tab in any order, drags that start off the bowls, the new-slime
// badge from buying to choosing, the developer tools' god mode on and off, and the developer save
// from the save panel into a copy of the packaged data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::test {
namespace {

class ListScript : public CoreFixture {
 protected:
  int Play(const std::string& script, const std::string& extra = "") {
    const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size 390x844 --script " + std::string(GLOOPIX_TESTS) +
                            "/game/scenes/" + script + " --data " + Path("data") + " --log " + Path("log.txt") + " " +
                            extra + " 2>/dev/null";
    return std::system(cmd.c_str());
  }
  JsonValue State(const std::string& name) {
    JsonValue v;
    std::string error;
    EXPECT_TRUE(ParseJson(Files::ReadText(Path(name)).value_or(""), v, error)) << name << ": " << error;
    return v;
  }
  static const JsonValue* At(const JsonValue& v, std::initializer_list<const char*> path) {
    const JsonValue* at = &v;
    for (const char* k : path)
      if (!(at = at->Find(k))) return nullptr;
    return at;
  }
  static double Number(const JsonValue& v, std::initializer_list<const char*> path) {
    const JsonValue* at = At(v, path);
    return at && at->kind == JsonValue::Kind::Number ? std::stod(at->text) : -1e9;
  }
  static std::vector<std::string> Texts(const JsonValue& v, std::initializer_list<const char*> path) {
    std::vector<std::string> out;
    if (const JsonValue* at = At(v, path))
      for (const JsonValue& i : at->items) out.push_back(i.text);
    return out;
  }
  static const JsonValue* Entry(const JsonValue& v, const std::string& name) {
    if (const JsonValue* list = v.Find("slimeList"))
      for (const JsonValue& e : list->items)
        if (const JsonValue* n = e.Find("name"); n && n->text == name) return &e;
    return nullptr;
  }
  static bool Flag(const JsonValue* e, const char* key) { return e && e->Find(key) && e->Find(key)->boolean; }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

TEST_F(ListScript, EveryCategoryIsReachableFromItsTabInAnyOrder) {
  ASSERT_EQ(Play("list_tabs.script"), 0);
  // Scrolled down in Animal, its heading has gone out of view; the next taps bring each back.
  EXPECT_TRUE(Texts(State("tabs_scrolled.json"), {"list", "headingsInView"}).empty());
  const char* expected[] = {"Plain", "Animal",  "Special", "Goo",     "Special",
                            "Plain", "Designs", "Planet",  "Special", "Plain"};
  for (int i = 0; i < 10; ++i) {
    const std::string file = "tabs_" + std::to_string(i) + ".json", category = expected[i];
    SCOPED_TRACE(file);
    const JsonValue s = State(file);
    EXPECT_EQ(At(s, {"modes", "slimeMode"}) ? At(s, {"modes", "slimeMode"})->text : "", category);
    EXPECT_EQ(Texts(s, {"list", "shownCategories"}), std::vector<std::string>{category});
    EXPECT_EQ(Texts(s, {"list", "headingsInView"}), std::vector<std::string>{category});
    // One category tab looks chosen, the one whose slimes show.
    std::vector<std::string> tabs;
    for (const std::string& t : Texts(s, {"modes", "selectedTabs"}))
      if (t.ends_with("CategoryTab")) tabs.push_back(t);
    EXPECT_EQ(tabs, std::vector<std::string>{category + "CategoryTab"});
    // The category's first two bowls are in view.
    const std::vector<std::string> inView = Texts(s, {"list", "bowlsInView"});
    int checked = 0;
    for (const JsonValue& e : s.Find("slimeList")->items)
      if (e.Find("category")->text == category && checked < 2) {
        EXPECT_TRUE(Has(inView, e.Find("name")->text)) << e.Find("name")->text;
        ++checked;
      }
    EXPECT_EQ(checked, 2);
  }
}

TEST_F(ListScript, DragsThatStartOffTheBowlsScrollWithMomentumAndTheRubberBand) {
  ASSERT_EQ(Play("list_drag.script"), 0);
  const JsonValue start = State("drag_0.json");
  const double top = Number(start, {"list", "scrollY"}), end = Number(start, {"list", "scrollMax"});
  ASSERT_GT(end, 400) << "the category must be taller than the view";
  // Started on a locked bowl: the list moved and no locked panel opened.
  const JsonValue onBowl = State("on_bowl.json");
  EXPECT_GT(Number(onBowl, {"list", "scrollY"}), top + 100);
  EXPECT_EQ(Texts(onBowl, {"activePanels"}), std::vector<std::string>{"SlimeSelectorPanel"});
  // Started in the gap between two bowls: it follows the finger and glides on after the lift.
  const JsonValue lifted = State("drag_1.json"), glided = State("drag_2.json");
  EXPECT_GT(Number(lifted, {"list", "scrollY"}), top + 300);
  EXPECT_GT(Number(lifted, {"list", "scrollSpeed"}), 100);
  EXPECT_GT(Number(glided, {"list", "scrollY"}), Number(lifted, {"list", "scrollY"}) + 50);
  // Beside the bowls, pulled past the end: it goes beyond while held and springs back after.
  EXPECT_GT(Number(State("band_mid.json"), {"list", "scrollY"}), end + 30);
  EXPECT_TRUE(Flag(At(State("band_mid.json"), {"list"}), "dragging"));
  EXPECT_NEAR(Number(State("band_after.json"), {"list", "scrollY"}), end, 2);
  // A tap on a bowl still chooses it.
  EXPECT_EQ(At(State("tapped.json"), {"slimeName"})->text, "MintJelly");
}

TEST_F(ListScript, BuyingASlimeShowsTheBadgeAndChoosingItClearsIt) {
  ASSERT_EQ(Play("list_badge.script"), 0);
  EXPECT_FALSE(Flag(At(State("badge_0.json"), {"list", "badge"}), "shown"));
  const JsonValue bought = State("badge_1.json");
  EXPECT_EQ(Number(bought, {"CoinsCount"}), 1100);
  EXPECT_TRUE(Flag(Entry(bought, "LemonDrop"), "new"));
  EXPECT_TRUE(Flag(At(bought, {"list", "badge"}), "shown"));
  EXPECT_EQ(At(bought, {"list", "badge", "count"})->text, "1");
  // Chosen: the badge goes, and the in-use mark moves to it.
  const JsonValue chosen = State("badge_2.json");
  EXPECT_EQ(At(chosen, {"slimeName"})->text, "LemonDrop");
  EXPECT_FALSE(Flag(At(chosen, {"list", "badge"}), "shown"));
  EXPECT_FALSE(Flag(Entry(chosen, "LemonDrop"), "new"));
  EXPECT_TRUE(Flag(Entry(chosen, "LemonDrop"), "inUse"));
  EXPECT_FALSE(Flag(Entry(chosen, "DefaultGoo"), "inUse"));
  EXPECT_TRUE(Flag(Entry(State("badge_0.json"), "DefaultGoo"), "inUse"));
}

TEST_F(ListScript, GodModeUnlocksEveryListAndTheStoredLocksComeBackWhenOff) {
  ASSERT_EQ(Play("god_mode.script"), 0);
  auto locksShown = [](const JsonValue& s) {
    int n = 0;
    for (const JsonValue& e : s.Find("slimeList")->items) n += Flag(&e, "lockShown") ? 1 : 0;
    return n;
  };
  const JsonValue before = State("god_0.json"), on = State("god_on.json"), off = State("god_off.json");
  ASSERT_GT(locksShown(before), 10);
  ASSERT_GT(Number(before, {"create", "basesLocked"}), 0);
  ASSERT_GT(Number(before, {"create", "decorationsLocked"}), 0);
  EXPECT_EQ(At(on, {"message"})->text, "God Mode On! :)");
  EXPECT_EQ(locksShown(on), 0);
  EXPECT_EQ(Number(on, {"create", "basesLocked"}), 0);
  EXPECT_EQ(Number(on, {"create", "decorationsLocked"}), 0);
  // Off again: the same locks as before, and nothing was stored as bought.
  EXPECT_EQ(locksShown(off), locksShown(before));
  EXPECT_EQ(Number(off, {"create", "basesLocked"}), Number(before, {"create", "basesLocked"}));
  EXPECT_EQ(Number(off, {"create", "decorationsLocked"}), Number(before, {"create", "decorationsLocked"}));
  for (const auto& [key, value] : off.Find("settings")->members) EXPECT_FALSE(key.starts_with("Unlocked=")) << key;
}

TEST_F(ListScript, TheDeveloperSaveTakesTheTypedNameOnlyWithTheDeveloperTools) {
  namespace fs = std::filesystem;
  const fs::path assets = Path("assets");
  fs::copy(PackagedAssetsDir(), assets, fs::copy_options::recursive);
  const std::string catalogue = Files::ReadText((assets / "Elements.txt").string()).value_or("");
  const auto goo = Files::ReadAll((assets / "Data" / "DefaultGoo.slimedat").string());
  ASSERT_EQ(Play("developer_save.script", "--assets " + assets.string()), 0);
  // Refused: the current slime was not written over its packaged file, the catalogue is as it was.
  EXPECT_EQ(Files::ReadAll((assets / "Data" / "DefaultGoo.slimedat").string()), goo);
  EXPECT_EQ(At(State("save_refused.json"), {"slimeName"})->text, "DefaultGoo");
  // The field's text (typed over the shown name, one character taken back) names the slime.
  EXPECT_EQ(At(State("save_named.json"), {"slimeName"})->text, "MyGoop");
  EXPECT_TRUE(fs::exists(assets / "Data" / "MyGoop.slimedat"));
  EXPECT_TRUE(fs::exists(assets / "Icons" / "MyGoop.jpg"));
  EXPECT_EQ(Files::ReadText((assets / "Elements.txt").string()).value_or(""), catalogue + "MyGoop\n");
  EXPECT_NE(Entry(State("save_done.json"), "MyGoop"), nullptr) << "the list is rebuilt with it";
}

}  // namespace
}  // namespace gx::test
