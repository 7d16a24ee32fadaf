// The base and decoration lists: names from the text list, the first start's unlock files, prices,
// buying and video unlocks, damaged files, the testing toggle, refreshes that never stack, and tiles
// whose pictures come with a later part of the data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedData.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/create/CreatorPanels.h"
#include "game/create/UnlockList.h"
#include "game/create/UnlockableData.h"
#include "game/shell/GameManager.h"
#include "game/ui/Theme.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBases = "Water\nJelly\n Glossy \r\nCloud\nBut-ter\nLava_Lamp";

class UnlockListsTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    packaged_ = dir_ / "packaged";
    fs::create_directories(packaged_ / "Data");
    for (const char* n :
         {"]Water", "]Jelly", "]Glossy", "]Cloud", "]Butter", "]Lava Lamp", ")Stars", ")Beads", ")Hearts", ")Moons"})
      std::ofstream(packaged_ / "Data" / (std::string(n) + ".slimedat")) << "x";
    DataFolders::SetPackaged(packaged_.string());
  }

  // A controller with coins, its two locked panels, and both managers with a template entry each.
  void Make(const std::string& bases = kBases, const std::string& decos = "Stars\nBeads\nHearts\nMoons") {
    LoadScene([&](Scene& s) {
      gm = s.CreateGameObject("GameManager")->AddComponent<GameManager>();
      gm->wallet.SetCoins(1000);
      gm->CreationSlimeLockedPanel = LockedPanel(s, "CreationSlimeLockedPanel");
      gm->DecorationLockedPanel = LockedPanel(s, "DecorationLockedPanel");
      GameObject* lists = s.CreateGameObject("Lists");
      cr = lists->AddComponent<CreationSlimesMainManager>();
      cr->SetText(bases);
      cr->initialListObj = Template<CreationSlime_Type>(s, lists);
      deco = lists->AddComponent<DecorativesMainManager>();
      deco->SetText(decos);
      deco->initialListObj = Template<Decoration_Type>(s, lists);
      gm->CreationSlimesMainScript = cr;
      gm->DecorativesMainScript = deco;
      UnlockLinks links = CreatorPanels::UnlockLinksOf(*gm, nullptr);
      links.OnCreateProto = [this](const std::string& r) { started.push_back(r); };
      links.OnCreateChildren = [this](const std::string& r) { started.push_back(r); };
      links.ShowRewardedVideo = [this](int purpose, const std::string&, std::function<void()> grant) {
        purposes.push_back(purpose);
        pendingGrant = std::move(grant);
      };
      CreatorPanels::LinkUnlockLists(*gm, links);
    });
    cr->InitializeCrSlimes();
    deco->InitializeDecos();
  }
  // As the scene builds them: a close control whose glyph is an "Icon" comes before the picture.
  static GameObject* LockedPanel(Scene& s, const std::string& name) {
    GameObject* p = s.CreateGameObject(name);
    for (const char* c : {"Close", "Title", "LockIcon", "PriceText"}) {
      GameObject* g = s.CreateGameObject(c);
      g->transform()->SetParent(p->transform());
      if (std::string(c) == "Close") {
        GameObject* glyph = s.CreateGameObject("Icon");
        glyph->transform()->SetParent(g->transform());
        glyph->AddComponent<Image>();
      } else {
        if (std::string(c) == "LockIcon")
          g->AddComponent<Image>();
        else
          g->AddComponent<Text>();
      }
    }
    for (std::string c : {name + "BuyButton", name + "VideoButton"}) {
      GameObject* g = s.CreateGameObject(c);
      g->transform()->SetParent(p->transform());
      g->AddComponent<Button>();
    }
    p->SetActive(false);
    return p;
  }
  template <class E>
  static E* Template(Scene& s, GameObject* parent) {
    GameObject* t = s.CreateGameObject("Entry");
    t->transform()->SetParent(parent->transform());
    auto* e = t->AddComponent<E>();
    e->MainButton = t->AddComponent<Button>();
    e->Icon = t->AddComponent<Image>();
    GameObject* box = s.CreateGameObject("UnlockBox");
    box->transform()->SetParent(t->transform());
    e->UnlockBox = box;
    e->UnlockButton = box->AddComponent<Button>();
    GameObject* price = s.CreateGameObject("PriceText");
    price->transform()->SetParent(box->transform());
    e->PriceTextUI = price->AddComponent<Text>();
    return e;
  }
  static std::vector<std::string> Names(const std::vector<Ref<UnlockEntry>>& es, bool unlocked) {
    std::vector<std::string> out;
    for (auto& e : es)
      if (e->isUnlocked == unlocked) out.push_back(e->Name);
    return out;
  }
  UnlockEntry& Entry(UnlockListManager* m, const std::string& name) {
    for (auto& e : m->entries)
      if (e->Name == name) return *e;
    ADD_FAILURE() << name;
    return *m->entries.front();
  }
  // Named after their panel, as the shared locked-panel builder names them.
  Button* PanelButton(GameObject* panel, const std::string& suffix) {
    return Utilities::FindRootedComponent<Button>(panel, panel->name + suffix);
  }
  StringList Stored(UnlockFile::Kind kind) {
    auto bytes = Files::ReadAll(UnlockFile::PathOf(kind));
    EXPECT_TRUE(bytes);
    StringList out;
    std::string error;
    if (kind == UnlockFile::Kind::CreationSlimes) {
      CreationSlimeUnlockableData d;
      EXPECT_TRUE(DecodeUnlockableData(*bytes, d, error)) << error;
      if (d.UnlockedCreationSlimesList) out = *d.UnlockedCreationSlimesList;
    } else {
      DecUnlockableData d;
      EXPECT_TRUE(DecodeUnlockableData(*bytes, d, error)) << error;
      if (d.UnlockedDecoList) out = *d.UnlockedDecoList;
    }
    return out;
  }

  fs::path packaged_;
  GameManager* gm = nullptr;
  CreationSlimesMainManager* cr = nullptr;
  DecorativesMainManager* deco = nullptr;
  std::vector<std::string> started;
  std::vector<int> purposes;
  std::function<void()> pendingGrant;
};

TEST_F(UnlockListsTest, TextListLinesBecomeNamesEvenEmptyOnes) {
  EXPECT_EQ(UnlockFile::TextAssetToList("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(UnlockFile::TextAssetToList("a\n"), (std::vector<std::string>{"a", ""}));
  // Written elsewhere: a byte-order mark, CR-only and CRLF line ends.
  EXPECT_EQ(UnlockFile::TextAssetToList("\xEF\xBB\xBF"
                                        "a\rb\r\n\rc"),
            (std::vector<std::string>{"a", "b", "", "c"}));
  // A line far down a huge list is priced without wrapping.
  EXPECT_EQ(UnlockFile::Cost(22'000'000), std::numeric_limits<int32_t>::max());
  const std::pair<const char*, const char*> cases[] = {{" Glossy \r", "Glossy"},
                                                       {"But-ter", "Butter"},
                                                       {"Lava_Lamp", "Lava Lamp"},
                                                       {"Big  Blue\t", "BigBlue"},
                                                       {"", ""}};
  for (auto [line, name] : cases) EXPECT_EQ(UnlockFile::NormaliseName(line), name) << line;
}

TEST_F(UnlockListsTest, FirstStartUnlocksThreeAndWritesTheFilesAsTheFormatterDoes) {
  Make();
  EXPECT_EQ(Names(cr->entries, true), (std::vector<std::string>{"Water", "Jelly", "Glossy"}));
  EXPECT_EQ(Names(cr->entries, false), (std::vector<std::string>{"Cloud", "Butter", "Lava Lamp"}));
  for (auto kind : {UnlockFile::Kind::CreationSlimes, UnlockFile::Kind::Decorations}) {
    StringList s = Stored(kind);
    EXPECT_EQ(s._items.size(), 4u);
    EXPECT_FALSE(s._items[3]);
    EXPECT_EQ(s._size, 3);
    EXPECT_EQ(s._version, 3);
  }
  EXPECT_EQ(Stored(UnlockFile::Kind::Decorations).Names(), (std::vector<std::string>{"Stars", "Beads", "Hearts"}));
  // Locked prices from the line index; the template is hidden for bases and kept for decorations.
  EXPECT_EQ(Entry(cr, "Cloud").Cost, 500);
  EXPECT_EQ(Entry(cr, "Lava Lamp").Cost, 700);
  // Each copied tile shows its own price on its lock.
  EXPECT_EQ(Entry(cr, "Cloud").PriceTextUI->text, "500");
  EXPECT_EQ(Entry(cr, "Lava Lamp").PriceTextUI->text, "700");
  EXPECT_TRUE(Entry(cr, "Cloud").UnlockBox->activeSelf());
  EXPECT_FALSE(Entry(cr, "Water").UnlockBox->activeSelf());
  EXPECT_FALSE(cr->initialListObj->gameObject()->activeSelf());
  EXPECT_TRUE(deco->initialListObj->gameObject()->activeSelf());
}

TEST_F(UnlockListsTest, RefreshesNeverStackActionsAndEntriesStartTheirStage) {
  Make();
  for (int i = 0; i < 3; ++i) cr->CheckUnlockedCreationSlimes();
  Entry(cr, "Jelly").MainButton->onClick.Invoke();
  Entry(deco, "Beads").MainButton->onClick.Invoke();
  deco->initialListObj->MainButton->onClick.Invoke();
  EXPECT_EQ(started, (std::vector<std::string>{"]Jelly", ")Beads", "DefaultGoo"}));
}

TEST_F(UnlockListsTest, BuyingPaysExactlyThePriceAndIsRememberedAfterARestart) {
  Make();
  gm->wallet.SetCoins(500);  // exactly the price of the first locked base
  Entry(cr, "Cloud").OnClickLockedDeco();
  EXPECT_TRUE(gm->CreationSlimeLockedPanel->activeSelf());
  EXPECT_EQ(gm->CreationSlimeLockedPanel->transform()->Find("Title")->gameObject()->GetComponent<Text>()->text,
            "Unlock Cloud creation slime?");
  EXPECT_EQ(gm->CreationSlimeLockedPanel->transform()->Find("PriceText")->gameObject()->GetComponent<Text>()->text,
            "500");
  // The tile's picture goes to the dialog's picture, not onto the close control's glyph.
  Transform* dialog = gm->CreationSlimeLockedPanel->transform();
  ASSERT_TRUE(Entry(cr, "Cloud").Icon->sprite);
  EXPECT_EQ(dialog->Find("LockIcon")->gameObject()->GetComponent<Image>()->sprite, Entry(cr, "Cloud").Icon->sprite);
  EXPECT_FALSE(dialog->Find("Close")->GetChild(0)->gameObject()->GetComponent<Image>()->sprite);
  PanelButton(gm->CreationSlimeLockedPanel.get(), "BuyButton")->onClick.Invoke();
  EXPECT_EQ(gm->wallet.CoinsCount(), 0);
  EXPECT_FALSE(gm->CreationSlimeLockedPanel->activeSelf());
  EXPECT_TRUE(Entry(cr, "Cloud").isUnlocked);
  StringList s = Stored(UnlockFile::Kind::CreationSlimes);
  EXPECT_EQ(s.Names(), (std::vector<std::string>{"Water", "Jelly", "Glossy", "Cloud"}));
  EXPECT_EQ(s._version, 4);

  // Short of coins: the store opens over the dialog and nothing changes.
  Entry(deco, "Moons").OnClickLockedDeco();
  PanelButton(gm->DecorationLockedPanel.get(), "BuyButton")->onClick.Invoke();
  EXPECT_EQ(gm->wallet.CoinsCount(), 0);
  EXPECT_TRUE(gm->DecorationLockedPanel->activeSelf());
  EXPECT_FALSE(Entry(deco, "Moons").isUnlocked);

  Make();  // the scene again: the stored unlock holds
  EXPECT_TRUE(Entry(cr, "Cloud").isUnlocked);
}

// All or nothing: when the settings or the unlock file cannot be written, no coins go, the entry
// stays locked, and the player is told. A directory in a file's place refuses its replacement.
TEST_F(UnlockListsTest, ARefusedWriteTakesNoCoins) {
  struct Case {
    const char* what;
    bool decoration;
    std::string blocked;  // the file that cannot be replaced
  } cases[] = {
      {"base, unlock file", false, UnlockFile::PathOf(UnlockFile::Kind::CreationSlimes)},
      {"decoration, unlock file", true, UnlockFile::PathOf(UnlockFile::Kind::Decorations)},
      {"base, settings", false, Settings::FilePath()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings::FilePath());
    Make();
    UnlockListManager* m = c.decoration ? static_cast<UnlockListManager*>(deco) : cr;
    UnlockEntry& e = Entry(m, c.decoration ? "Moons" : "Cloud");
    GameObject* panel = (c.decoration ? gm->DecorationLockedPanel : gm->CreationSlimeLockedPanel).get();
    const StringList stored = Stored(c.decoration ? UnlockFile::Kind::Decorations : UnlockFile::Kind::CreationSlimes);
    const int coins = gm->wallet.CoinsCount();
    fs::remove(c.blocked);
    fs::create_directories(fs::path(c.blocked) / "in-the-way");
    e.OnClickLockedDeco();
    PanelButton(panel, "BuyButton")->onClick.Invoke();
    EXPECT_EQ(gm->wallet.CoinsCount(), coins);
    EXPECT_FALSE(e.isUnlocked);
    EXPECT_FALSE(m->unlockedNames().Contains(e.Name));
    EXPECT_FALSE(Settings::HasKey("PendingAction"));
    EXPECT_FALSE(panel->activeSelf());
    fs::remove_all(c.blocked);
    if (c.blocked != Settings::FilePath()) continue;
    EXPECT_EQ(Stored(UnlockFile::Kind::CreationSlimes).Names(), stored.Names());
  }
}

// An unlock the game was stopped in the middle of is finished at the next start, or its coins
// come back when the unlock file still cannot be written.
TEST_F(UnlockListsTest, AnUnlockStoppedHalfWayIsFinishedOrPaidBackAtStart) {
  Settings::SetInt("Coins", 1000);  // the price is paid already
  Settings::SetString("PendingAction", "unlock\tcreation\tCloud\t500");
  Make();
  EXPECT_TRUE(Entry(cr, "Cloud").isUnlocked);
  EXPECT_EQ(Stored(UnlockFile::Kind::CreationSlimes).Names().back(), "Cloud");
  EXPECT_EQ(gm->wallet.CoinsCount(), 1000);
  EXPECT_FALSE(Settings::HasKey("PendingAction"));

  // The file and its kept copy are folders that cannot be moved or replaced.
  const std::string path = UnlockFile::PathOf(UnlockFile::Kind::CreationSlimes);
  fs::remove(path);
  fs::create_directories(fs::path(path) / "x");
  fs::create_directories(fs::path(path + ".damaged") / "x");
  Settings::SetString("PendingAction", "unlock\tcreation\tButter\t700");
  Make();
  EXPECT_FALSE(Entry(cr, "Butter").isUnlocked);
  EXPECT_EQ(gm->wallet.CoinsCount(), 1700);
  EXPECT_FALSE(Settings::HasKey("PendingAction"));
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Coins"), 1700);
}

TEST_F(UnlockListsTest, VideosUnlockThroughTheirPurposeWithoutCoins) {
  Make();
  const int coins = gm->wallet.CoinsCount();
  Entry(cr, "Butter").OnClickLockedDeco();
  PanelButton(gm->CreationSlimeLockedPanel.get(), "VideoButton")->onClick.Invoke();
  EXPECT_FALSE(Entry(cr, "Butter").isUnlocked);  // not before the reward
  pendingGrant();
  Entry(deco, "Moons").OnClickLockedDeco();
  PanelButton(gm->DecorationLockedPanel.get(), "VideoButton")->onClick.Invoke();
  pendingGrant();
  EXPECT_EQ(purposes, (std::vector<int>{5, 6}));
  EXPECT_TRUE(Entry(cr, "Butter").isUnlocked);
  EXPECT_TRUE(Entry(deco, "Moons").isUnlocked);
  EXPECT_EQ(gm->wallet.CoinsCount(), coins);
  EXPECT_FALSE(gm->DecorationLockedPanel->activeSelf());
  EXPECT_EQ(Stored(UnlockFile::Kind::Decorations).Names().back(), "Moons");
}

TEST_F(UnlockListsTest, TestingToggleOpensEveryEntryWithoutChangingTheStoredState) {
  Make();
  gm->AllSlimesUnlockedForTesting = true;
  cr->CheckUnlockedCreationSlimes();
  EXPECT_FALSE(Entry(cr, "Lava Lamp").UnlockBox->activeSelf());
  Entry(cr, "Lava Lamp").MainButton->onClick.Invoke();
  EXPECT_EQ(started, (std::vector<std::string>{"]Lava Lamp"}));
  gm->AllSlimesUnlockedForTesting = false;
  cr->CheckUnlockedCreationSlimes();
  EXPECT_TRUE(Entry(cr, "Lava Lamp").UnlockBox->activeSelf());
  EXPECT_EQ(Stored(UnlockFile::Kind::CreationSlimes)._size, 3);
}

TEST_F(UnlockListsTest, DamagedFilesAreKeptAsideAndReplacedByTheDefaults) {
  const std::string path = UnlockFile::PathOf(UnlockFile::Kind::CreationSlimes);
  StringList other;
  other.Add("x");
  const std::vector<std::vector<uint8_t>> damaged = {
      {},                                              // empty
      {0, 1, 0, 0, 0, 255},                            // truncated
      EncodeUnlockableData(DecUnlockableData{other}),  // the other record's type
  };
  for (const auto& bytes : damaged) {
    ASSERT_TRUE(Files::WriteAtomic(path, bytes));
    LogCapture log;
    Make();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("Unlock file unreadable"));
    EXPECT_EQ(Names(cr->entries, true), (std::vector<std::string>{"Water", "Jelly", "Glossy"}));
    EXPECT_EQ(Files::ReadAll(path + ".damaged").value_or(std::vector<uint8_t>{9}), bytes);
    EXPECT_EQ(Stored(UnlockFile::Kind::CreationSlimes)._size, 3);
  }
}

TEST_F(UnlockListsTest, NamesWithoutAPackagedSlimeAreLeftOut) {
  Make("Water\nJelly\nGlossy\nNowhere\nCloud");
  EXPECT_EQ(cr->entries.size(), 4u);
  EXPECT_EQ(Entry(cr, "Cloud").Cost, 600);  // still priced from its own line
}

// The tiles' pictures may come with the second part of the data: a box until then, without a
// warning, then the picture in the same sprite, or the warning for one that did not come.
TEST_F(UnlockListsTest, TilesStillOnTheirWayShowABoxUntilTheDataLands) {
  struct Complete {
    ~Complete() { PackagedData::Reset(); }
  } complete;
  GfxAssets::Register();
  PackagedData::SetArriving();
  LogCapture log;
  auto later = ui::UISprite("Bases/ComesLater.jpg");
  auto never = ui::UISprite("Bases/NeverComes.jpg");
  ASSERT_TRUE(later && never);
  const auto box = later->texture;
  EXPECT_FALSE(log.ContainsSubstring("Interface picture"));
  fs::create_directories(packaged_ / "UI" / "Bases");
  Files::WriteAtomic((packaged_ / "UI" / "Bases" / "ComesLater.jpg").string(), Texture2D(8, 8).EncodeToJPG());
  PackagedData::Arrived();
  EXPECT_NE(later->texture, box);
  EXPECT_EQ(later->textureWidth, 8);
  EXPECT_EQ(later->name, "Bases/ComesLater.jpg");
  EXPECT_EQ(ui::UISprite("Bases/ComesLater.jpg"), later);
  EXPECT_FALSE(log.ContainsSubstring("ComesLater"));
  EXPECT_TRUE(log.ContainsSubstring("Interface picture UI/Bases/NeverComes.jpg is missing"));
}

}  // namespace
}  // namespace gx::test
