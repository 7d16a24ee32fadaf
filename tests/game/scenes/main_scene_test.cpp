// The main scene: what the builder wires for the slime, and the game binary played offscreen with
// a script that presses and drags the slime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "game/scenes/MainScene.h"
#include "game/sim/SlimePhysics.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::test {
namespace {

class MainSceneTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Input::Reset();
    Input::Install();
    Display::SetDrawableSize(540, 960);
  }
  void TearDown() override {
    Input::Reset();
    Display::SetResolution(0, 0, false);
    SlimePhysics::Records() = {};
    CoreFixture::TearDown();
  }
};

TEST_F(MainSceneTest, TheSlimeIsWiredToItsBowlLightsAndTutorial) {
  MainScene::Register();
  SceneManager::LoadScene(MainScene::kName);
  host.Frame();
  SlimePhysics* s = SlimePhysics::Instance;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sheet->VertexCount(), 1520);
  EXPECT_FALSE(s->slimeName.empty());
  ASSERT_TRUE(s->links.HelperItems && s->links.HelpFinger && s->links.BowlBlockers);
  EXPECT_TRUE(s->links.HelperItems->activeSelf());
  EXPECT_TRUE(s->SlimeLight);
  ASSERT_NE(s->audioPour, nullptr);  // all seven sources taken
  EXPECT_TRUE(s->audioSlimeMove->loop);
  // The blockers fit the screen's aspect: 0.9 / (270 / 480) at half resolution.
  EXPECT_NEAR(s->links.BowlBlockers->transform()->localScale.x, 1.6f, 1e-4f);
  // The floor a see-through slime shows lies beyond the deepest press (about 1.7) and is drawn first.
  GameObject* floor = GameObject::Find("BowlFloor");
  ASSERT_TRUE(floor);
  EXPECT_GT(floor->transform()->position().z - s->transform()->position().z, 2.0f);
  EXPECT_LT(floor->GetComponent<MeshRenderer>()->sharedMaterial()->effectiveRenderQueue(), 2000);
}

// The first member named `key` anywhere in a JSON text, depth first; null when absent or unreadable.
const JsonValue* JsonFind(const JsonValue& v, const std::string& key) {
  if (const JsonValue* m = v.Find(key)) return m;
  for (const auto& [k, child] : v.members)
    if (const JsonValue* m = JsonFind(child, key)) return m;
  for (const JsonValue& child : v.items)
    if (const JsonValue* m = JsonFind(child, key)) return m;
  return nullptr;
}
JsonValue ParsedJson(const std::string& text) {
  JsonValue v;
  std::string error;
  EXPECT_TRUE(ParseJson(text, v, error)) << error;
  return v;
}
// The number under `key` in a JSON text; NaN when absent.
float JsonNumber(const std::string& text, const std::string& key) {
  const JsonValue doc = ParsedJson(text);
  const JsonValue* m = JsonFind(doc, key);
  return m && m->kind == JsonValue::Kind::Number ? std::strtof(m->text.c_str(), nullptr) : NAN;
}
std::string JsonText(const std::string& text, const std::string& key) {
  const JsonValue doc = ParsedJson(text);
  const JsonValue* m = JsonFind(doc, key);
  return m && m->kind == JsonValue::Kind::String ? m->text : "";
}

class GameScript : public CoreFixture {
 protected:
  // Plays a script of the source tree in the test's folder, where it writes its files.
  int Play(const std::string& script) {
    const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --script " + std::string(GLOOPIX_TESTS) + "/" + script +
                            " --data " + Path("data") + " --log " + Path("log.txt") + " 2>/dev/null";
    return std::system(cmd.c_str());
  }
  std::string Text(const std::string& name) { return Files::ReadText(Path(name)).value_or(""); }
  std::unique_ptr<Texture2D> Picture(const std::string& name) {
    auto pic = std::make_unique<Texture2D>(2, 2);
    EXPECT_TRUE(pic->LoadImage(Files::ReadAll(Path(name)).value_or(std::vector<uint8_t>{}))) << name;
    return pic;
  }
  // Pixels within r of the centre whose colour moved by more than a little between two pictures.
  static int ChangedAround(const Texture2D& a, const Texture2D& b, int cx, int cy, int r) {
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x) {
        const Color d = a.GetPixel(x, y) - b.GetPixel(x, y);
        if (std::fabs(d.r) + std::fabs(d.g) + std::fabs(d.b) > 0.06f) ++n;
      }
    return n;
  }
};

TEST_F(GameScript, APressAndADragDentTheSlime) {
  ASSERT_EQ(Play("game/scenes/press_and_drag.script"), 0);
  EXPECT_EQ(JsonNumber(Text("before.json"), "vertexCount"), 1520);
  EXPECT_LT(JsonNumber(Text("before.json"), "maxZ"), 0.2f);  // at rest the dome bulges toward the viewer
  EXPECT_GT(JsonNumber(Text("press.json"), "maxZ"), 1.0f);   // the press pushes into the bowl
  EXPECT_GT(JsonNumber(Text("press.json"), "pinned"), 152);  // the border and the touched vertices
  EXPECT_GT(JsonNumber(Text("drag.json"), "maxZ"), 1.0f);
  EXPECT_EQ(JsonNumber(Text("drag.json"), "nonFinite"), 0);
  EXPECT_GT(JsonNumber(Text("drag.json"), "moveVolume"), 0.3f);  // the squelch follows the drag
  EXPECT_LT(JsonNumber(Text("after.json"), "moveVolume"), 0.05f);
  EXPECT_GT(JsonNumber(Text("after.json"), "maxZ"), 0.3f);  // half a second later it is still creeping back

  const auto beforePic = Picture("before.png"), pressPic = Picture("press.png");
  const Texture2D &before = *beforePic, &press = *pressPic;
  ASSERT_EQ(before.width(), press.width());
  // The dent's shading changes the picture under the finger (screenshots are at the window's size).
  const int cx = 330 * before.width() / 540, cy = 330 * before.height() / 960;
  const int changed = ChangedAround(before, press, cx, cy, 10);
  const int rim = ChangedAround(before, press, before.width() - 30, before.height() / 2, 10);
  EXPECT_GT(changed, 40) << "on the rim: " << rim;
  EXPECT_LT(rim, changed / 4);
}

TEST_F(GameScript, ADecoratedSlimeShowsItsPieces) {
  ASSERT_TRUE(Files::CreateDirectories(Path("data")));
  ASSERT_TRUE(Files::WriteAtomic(Path("data/settings.txt"), "gloopix-settings 1\ns\tLastUsedSlime\tGlitterBomb\n"));
  ASSERT_EQ(Play("game/scenes/decorated_slime.script"), 0);
  const std::string rest = Text("rest.json");
  EXPECT_EQ(JsonText(rest, "slimeName"), "GlitterBomb") << rest;
  EXPECT_EQ(JsonNumber(rest, "decorations"), 60);  // the record's count, all made as the sheet was built
  EXPECT_EQ(JsonNumber(Text("press.json"), "decorations"), 60);
}

// The fields of one entry of the state file's slime list, or null.
const JsonValue* ListEntry(const JsonValue& doc, const std::string& name) {
  const JsonValue* list = JsonFind(doc, "slimeList");
  if (!list) return nullptr;
  for (const JsonValue& e : list->items)
    if (const JsonValue* n = JsonFind(e, "name"); n && n->text == name) return &e;
  return nullptr;
}

TEST_F(GameScript, TheSlimeListUnlocksChoosesAndDeletes) {
  ASSERT_TRUE(Files::CreateDirectories(Path("data/Data")));
  ASSERT_TRUE(Files::CreateDirectories(Path("data/Icons")));
  const std::string assets = PackagedAssetsDir();
  ASSERT_TRUE(
      Files::WriteAtomic(Path("data/Data/__user_1999.slimedat"), *Files::ReadAll(assets + "/Data/MintJelly.slimedat")));
  ASSERT_TRUE(Files::WriteAtomic(Path("data/Icons/__user_1999.jpg"), *Files::ReadAll(assets + "/Icons/MintJelly.jpg")));
  ASSERT_TRUE(Files::WriteAtomic(Path("data/settings.txt"), "gloopix-settings 1\ni\tCoins\t5000\ni\tGems\t200\n"));
  ASSERT_EQ(Play("game/scenes/slime_list.script"), 0);

  const JsonValue list = ParsedJson(Text("list.json"));
  const JsonValue* entries = JsonFind(list, "slimeList");
  ASSERT_TRUE(entries);
  const size_t count = entries->items.size();
  EXPECT_GT(count, 40u);
  const JsonValue* user = ListEntry(list, "__user_1999");
  ASSERT_TRUE(user);
  EXPECT_TRUE(JsonFind(*user, "deletable")->boolean);
  EXPECT_TRUE(JsonFind(*ListEntry(list, "MoonRock"), "locked")->boolean);
  EXPECT_TRUE(JsonFind(*ListEntry(list, "DiamondDust"), "gem")->boolean);

  // Each unlock takes exactly the price: MoonRock 3000 coins, DiamondDust 150 gems.
  EXPECT_EQ(JsonNumber(Text("coin.json"), "CoinsCount"), 2000);
  EXPECT_EQ(JsonNumber(Text("gem.json"), "GemsCount"), 50);
  EXPECT_EQ(JsonNumber(Text("gem.json"), "Unlocked=MoonRock"), 0);
  EXPECT_EQ(JsonNumber(Text("gem.json"), "Unlocked=DiamondDust"), 0);
  EXPECT_EQ(JsonText(Text("moonrock.json"), "slimeName"), "MoonRock");
  EXPECT_EQ(JsonNumber(Text("moonrock.json"), "Unlocked=MoonRock"), 1);
  EXPECT_EQ(JsonText(Text("diamond.json"), "LastUsedSlime"), "DiamondDust");
  EXPECT_EQ(JsonNumber(Text("diamond.json"), "Unlocked=DiamondDust"), 1);
  EXPECT_EQ(JsonFind(ParsedJson(Text("reopened.json")), "slimeList")->items.size(), count);

  // Too few gems: the message over the gem panel, nothing spent.
  const std::string poor = Text("poor.json");
  EXPECT_EQ(JsonText(poor, "message"), "Not enough gems, collect more gems using offers in game!");
  EXPECT_NE(poor.find("\"SlimeLockedPanelGem\""), std::string::npos);
  EXPECT_EQ(JsonNumber(poor, "GemsCount"), 50);
  EXPECT_NE(Text("locked.json").find("\"SlimeLockedPanelCoin\""), std::string::npos);

  const JsonValue deleted = ParsedJson(Text("deleted.json"));
  EXPECT_EQ(JsonNumber(Text("deleted.json"), "CoinsCount"), 2100);
  EXPECT_EQ(ListEntry(deleted, "__user_1999"), nullptr);
  EXPECT_EQ(JsonFind(deleted, "slimeList")->items.size(), count - 1);
  EXPECT_FALSE(Files::Exists(Path("data/Data/__user_1999.slimedat")));
  EXPECT_FALSE(Files::Exists(Path("data/Icons/__user_1999.jpg")));
}

TEST_F(GameScript, TappedButtonsOpenTheirPanelsAndTheStateFileShowsTheShell) {
  ASSERT_EQ(Play("game/scenes/shell_taps.script"), 0);
  JsonValue settings, store;
  std::string error;
  ASSERT_TRUE(ParseJson(Text("settings.json"), settings, error)) << error;
  ASSERT_TRUE(ParseJson(Text("store.json"), store, error)) << error;
  auto names = [](const JsonValue* list) {
    std::vector<std::string> out;
    if (list)
      for (const JsonValue& v : list->items) out.push_back(v.text);
    return out;
  };
  EXPECT_EQ(names(settings.Find("shownPanels")), std::vector<std::string>{"SettingsMainPanel"});
  EXPECT_TRUE(settings.Find("switches")->Find("music")->boolean);
  EXPECT_EQ(JsonNumber(Text("settings.json"), "Music"), 1);
  EXPECT_EQ(names(store.Find("shownPanels")), (std::vector<std::string>{"StorePanel", "GenericDialogBox"}));
  EXPECT_EQ(JsonText(Text("store.json"), "message"), "You've been awarded 500 coins!");
  EXPECT_TRUE(store.Find("blur")->Find("on")->boolean);
  EXPECT_EQ(JsonNumber(Text("store.json"), "CoinsCount"), 2000);
}

}  // namespace
}  // namespace gx::test
