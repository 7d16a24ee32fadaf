// The staged list build on a small catalogue in a scratch packaged folder: placement in racks,
// lock and use values, the badge, deletable user slimes, a second build ending the first, bad
// input (no catalogue, a broken icon), icons that come later, and deleting a user slime.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PackagedData.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/slimes/SlimeCatalogue.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"
#include "game/slimes/SlimeStorage.h"
#include "tests/game/slimes/SlimeListFixture.h"

namespace gx::test {
namespace {

TEST_F(SlimeListTest, BuildsUserSlimesFirstThenCategoriesInTheirRacks) {
  WriteCatalogue(kCatalogue);
  AddUserSlime("__user_2", true);
  AddUserSlime("__user_1", false);
  LogCapture log;
  StartList();
  EXPECT_EQ(Names(), (std::vector<std::string>{"__user_1", "__user_2", "Moon", "Mars", "Earth", "Cow", "Dog", "Cat",
                                               "Ruby", "Opal"}));
  // Three planets: two double racks; three animals: three single racks; the user slimes keep
  // their container's first entry.
  EXPECT_EQ(LiveChildren(Container("planet")), 2);
  EXPECT_EQ(LiveChildren(Container("animal")), 3);
  EXPECT_EQ(LiveChildren(Container("user slimes")), 3);
  EXPECT_EQ(Container("user slimes")->transform()->GetChild(0)->gameObject()->name, "EmptyPlaceholder");
  EXPECT_EQ(Container("planet")->transform()->GetChild(1)->GetChild(0)->childCount(), 1);

  const SlimeUIElement& user1 = *list->Find("__user_1");
  const SlimeUIElement& user2 = *list->Find("__user_2");
  EXPECT_FALSE(user1.deletable);  // no icon of its own
  EXPECT_TRUE(user2.deletable);
  EXPECT_TRUE(user2.DeleteButton->activeSelf());
  EXPECT_EQ(user2.cost, 0);
  EXPECT_TRUE(list->Find("Ruby")->isGemUnlock);
  EXPECT_FALSE(list->Find("Moon")->isGemUnlock);
  EXPECT_EQ(list->Find("Dog")->cost, 0);
  EXPECT_EQ(list->Find("Cat")->cost, 0);
  const SlimeUIElement& opal = *list->Find("Opal");
  EXPECT_TRUE(opal.IsLocked());
  EXPECT_EQ(opal.cost, SlimeCatalogue::kUnpayablePrice);
  EXPECT_FALSE(opal.IsAvailable(1'000'000'000));
  // One for the price, one for the user slime without an icon of its own (none is packaged either).
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  // The lock shows the price with its thousands separator.
  auto price = [](const SlimeUIElement& e) {
    return Utilities::FindRootedComponent<Text>(e.LockedPanel.get(), "PriceText")->text;
  };
  EXPECT_EQ(price(*list->Find("Earth")), "30");
  EXPECT_EQ(price(opal), "?");
  EXPECT_TRUE(list->Find("Moon")->LockedPanel->activeSelf());
  EXPECT_FALSE(list->Find("Dog")->LockedPanel->activeSelf());
}

TEST_F(SlimeListTest, ACategoryThatComesBackFillsItsOwnRacksAndAnUnknownOneJoinsPlain) {
  WriteCatalogue(
      "--->Planet<---\nMoon;10\n--->Animal<---\nCow;5\n--->Planet<---\nMars;20\nEarth;30\n"
      "--->Comets<---\nOpal;1\n");
  LogCapture log;
  StartList();
  // Moon and Mars share the first Planet rack, Earth starts the second; no Planet slime sits in
  // Animal's rack.
  GameObject* planet = Container("planet");
  ASSERT_EQ(LiveChildren(planet), 2);
  auto bowls = [](Transform* rack) {
    std::vector<std::string> out;
    for (int i = 0; i < rack->GetChild(0)->childCount(); ++i)
      out.push_back(rack->GetChild(0)->GetChild(i)->gameObject()->name);
    return out;
  };
  EXPECT_EQ(bowls(planet->transform()->GetChild(0)), (std::vector<std::string>{"Moon", "Mars"}));
  EXPECT_EQ(bowls(planet->transform()->GetChild(1)), (std::vector<std::string>{"Earth"}));
  EXPECT_EQ(bowls(Container("animal")->transform()->GetChild(0)), (std::vector<std::string>{"Cow"}));
  // A category the screen has no container for is listed with Plain, and the log says so.
  EXPECT_EQ(Container("comets"), list->links.PlainParent.get());
  EXPECT_EQ(list->Find("Opal")->SlimeBowlListButton->transform()->parent()->parent()->parent()->gameObject(),
            list->links.PlainParent.get());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SlimeListTest, LockPurchaseNewAndUseValuesAndTheBadge) {
  WriteCatalogue(kCatalogue);
  StartList();
  const SlimeUIElement moon = *list->Find("Moon");
  const SlimeUIElement dog = *list->Find("Dog");
  EXPECT_TRUE(moon.IsLocked());
  EXPECT_FALSE(moon.IsPurchased());
  EXPECT_TRUE(moon.IsAvailable(10));
  EXPECT_FALSE(moon.IsAvailable(9));
  moon.Utilize();  // locked: nothing
  EXPECT_FALSE(Settings::HasKey("Unlocked=Moon"));
  moon.Purchase();
  EXPECT_EQ(Settings::GetInt("Unlocked=Moon", -9), 0);
  EXPECT_TRUE(moon.IsNew());
  EXPECT_FALSE(moon.IsAvailable(100));
  moon.Purchase();  // already bought: nothing
  EXPECT_EQ(Settings::GetInt("Unlocked=Moon", -9), 0);

  list->OnShowSlimeSelectionPanel();
  EXPECT_TRUE(moon.NewPanel->activeSelf());
  EXPECT_FALSE(moon.LockedPanel->activeSelf());
  GameObject* badge = NewGameObject("NewSlimeBadge");
  list->links.NewSlimeBadge = badge;
  list->CheckNewSlimeBadge();
  for (int i = 0; i < 70; ++i) host.Frame();
  EXPECT_TRUE(badge->activeSelf());

  // Choosing: the free slime goes from absent to 0, the bought one from 0 to 1 and stops being new.
  list->OnChangeSlime("Dog");
  EXPECT_EQ(Settings::GetInt("Unlocked=Dog", -9), 0);
  EXPECT_FALSE(dog.IsNew());
  list->OnChangeSlime("Moon");
  EXPECT_EQ(Settings::GetInt("Unlocked=Moon", -9), 1);
  EXPECT_EQ(Settings::GetString("LastUsedSlime"), "Moon");
  EXPECT_EQ(slime->slimeName, "Moon");
  // Choosing alone clears the marker and the badge, and the chosen bowl alone carries the in-use mark.
  for (int i = 0; i < 70; ++i) host.Frame();
  EXPECT_FALSE(moon.NewPanel->activeSelf());
  EXPECT_FALSE(badge->activeSelf());
  for (const SlimeUIElement& e : list->slimeListElems) EXPECT_EQ(e.IsInUseShown(), e.name == "Moon") << e.name;
  list->OnShowSlimeSelectionPanel();
  for (int i = 0; i < 70; ++i) host.Frame();
  EXPECT_FALSE(badge->activeSelf());

  // Testing switch: no lock and no marker, values untouched.
  Settings::SetInt("Unlocked=Mars", 0);
  list->AllSlimesUnlockedForTesting = true;
  list->OnShowSlimeSelectionPanel();
  EXPECT_FALSE(list->Find("Mars")->NewPanel->activeSelf());
  EXPECT_FALSE(list->Find("Earth")->LockedPanel->activeSelf());
  EXPECT_EQ(Settings::GetInt("Unlocked=Mars", -9), 0);

  LogCapture log;
  list->OnChangeSlime("Nowhere");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to change slime: Nowhere"));
  EXPECT_EQ(slime->slimeName, "Moon");
}

TEST_F(SlimeListTest, ADamagedUserSlimeListsAndPlaysTheDefaultSlimeWithoutLosingItsFile) {
  WriteCatalogue(kCatalogue);
  AddUserSlime("__user_1", true);
  undecodable = "__user_1";
  StartList();
  ASSERT_NE(list->Find("__user_1"), nullptr);
  LogCapture log;
  list->OnChangeSlime("__user_1");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to load file. Loading default..."));
  EXPECT_EQ(slime->slimeName, "DefaultGoo");
  EXPECT_EQ(Files::ReadText(SlimeStorage::GetPersistentFname("__user_1")), std::string("slime"));
  EXPECT_TRUE(Files::Exists(SlimeStorage::GetPersistentIconFname("__user_1")));
}

TEST_F(SlimeListTest, ASecondBuildEndsTheFirstAndNothingIsDoubled) {
  WriteCatalogue(kCatalogue);
  AddUserSlime("__user_1", true);
  StartList();
  for (int round = 0; round < 3; ++round) {
    list->CreateSlimeList();
    host.Frame();
    list->CreateSlimeList();
    FinishBuild();
  }
  host.Frame();  // the old bowls go at the end of a frame
  EXPECT_EQ(list->slimeListElems.size(), 9u);
  EXPECT_EQ(LiveChildren(Container("planet")), 2);
  EXPECT_EQ(LiveChildren(Container("user slimes")), 2);
  EXPECT_EQ(LiveChildren(Container("gemunlocks")), 1);
}

TEST_F(SlimeListTest, NoCatalogueStillListsTheUserSlimes) {
  AddUserSlime("__user_1", true);
  LogCapture log;
  StartList();
  EXPECT_EQ(Names(), std::vector<std::string>{"__user_1"});
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(list->links.EmptyListNote->activeSelf());
}

TEST_F(SlimeListTest, ABrokenIconWarnsAndLeavesABlankPicture) {
  WriteCatalogue("--->Plain<---\nMoon;0\nGhost;0\n");
  Files::WriteAtomic((packaged_ / "Icons" / "Moon.jpg").string(), std::string("not a picture"));
  LogCapture log;
  StartList();
  ASSERT_EQ(list->slimeListElems.size(), 2u);
  EXPECT_EQ(list->Find("Moon")->texture->width(), 2);
  EXPECT_TRUE(log.ContainsSubstring("Error loading icon file - " + (packaged_ / "Icons" / "Moon.jpg").string()));
  EXPECT_TRUE(log.ContainsSubstring("Error loading icon file - " + (packaged_ / "Icons" / "Ghost.jpg").string()));
}

// Icons that come with a later part of the data: a blank picture and no warning until the data has
// landed, then the picture, or the warning for one that did not come.
TEST_F(SlimeListTest, IconsStillOnTheirWayShowBlankUntilTheDataLands) {
  struct Complete {
    ~Complete() { PackagedData::Reset(); }
  } complete;
  WriteCatalogue("--->Plain<---\nMoon;0\nGhost;0\nMars;0\n");
  std::filesystem::remove(packaged_ / "Icons" / "Moon.jpg");
  PackagedData::SetArriving();
  LogCapture log;
  StartList();
  ASSERT_EQ(list->slimeListElems.size(), 3u);
  EXPECT_EQ(list->Find("Moon")->texture->width(), 2);
  EXPECT_EQ(list->Find("Mars")->texture->width(), 8);
  EXPECT_FALSE(log.ContainsSubstring("Error loading icon file"));
  Files::WriteAtomic((packaged_ / "Icons" / "Moon.jpg").string(), jpeg_);
  PackagedData::Arrived();
  EXPECT_EQ(list->Find("Moon")->texture->width(), 8);
  EXPECT_FALSE(log.ContainsSubstring("Moon.jpg"));
  EXPECT_TRUE(log.ContainsSubstring("Error loading icon file - " + (packaged_ / "Icons" / "Ghost.jpg").string()));
}

TEST_F(SlimeListTest, DeletingAUserSlimeRemovesBothFilesRefundsAndRebuilds) {
  WriteCatalogue(kCatalogue);
  AddUserSlime("__user_1", true);
  StartList();
  const SlimeUIElement user = *list->Find("__user_1");
  list->OnDeleteSlimeClick(user);
  EXPECT_TRUE(list->links.SlimeDeletePanel->activeSelf());
  list->OnDeleteSlimeClick(user);  // reopening binds "YesButton" once
  Button* yes = Utilities::FindRootedComponent<Button>(list->links.SlimeDeletePanel.get(), "YesButton");
  PointerEventData click;
  yes->OnPointerClick(click);
  EXPECT_EQ(coins, 100);
  EXPECT_FALSE(Files::Exists(SlimeStorage::GetPersistentFname("__user_1")));
  EXPECT_FALSE(Files::Exists(SlimeStorage::GetPersistentIconFname("__user_1")));
  EXPECT_FALSE(list->links.SlimeDeletePanel->activeSelf());
  FinishBuild();
  EXPECT_EQ(list->Find("__user_1"), nullptr);
}

TEST_F(SlimeListTest, ASaveThatCannotBeWrittenKeepsTheOldFilesAndTellsThePlayer) {
  WriteCatalogue(kCatalogue);
  AddUserSlime("__user_1", true);
  StartList();
  std::string message;
  list->services.ShowMessage = [&](const std::string& m) { message = m; };
  const std::string before = slime->slimeName;
  // No icon camera here: the icon, written first, fails, so no slime file is left to list.
  EXPECT_EQ(list->SaveUserSlime(), "");
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(slime->slimeName, before);
  EXPECT_EQ(Files::List(SlimeStorage::GetPersistentFilePath()), std::vector<std::string>{"__user_1.slimedat"});
  EXPECT_TRUE(Files::ReadText(SlimeStorage::GetPersistentFname("__user_1")) == std::string("slime"));
  EXPECT_FALSE(list->isBuilding());
  EXPECT_EQ(list->slimeListElems.size(), 9u);
}

}  // namespace
}  // namespace gx::test
