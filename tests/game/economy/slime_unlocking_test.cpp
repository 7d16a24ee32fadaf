// Unlocking priced slimes of the list: the locked panels show icon and price, coins and gems pay
// exactly the price or leave everything as it was, each opening binds the buttons to the slime
// touched last, and a video unlocks for free.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/economy/SlimeUnlocking.h"
#include "tests/game/slimes/SlimeListFixture.h"

namespace gx::test {
namespace {

class SlimeUnlockingTest : public SlimeListTest {
 protected:
  // The four objects the unlocking looks for, a level down as in the scene's panels.
  static GameObject* LockedPanel(Scene& s, const std::string& name) {
    GameObject* panel = NewUIObject(s, name);
    GameObject* frame = NewUIObject(s, "Frame", panel->transform());
    NewUIObject(s, "AvailableImage", frame->transform())->AddComponent<RawImage>();
    NewUIObject(s, "PriceText", frame->transform())->AddComponent<Text>();
    NewUIObject(s, "BuyButton", frame->transform())->AddComponent<Button>();
    NewUIObject(s, "AdUnlockButton", frame->transform())->AddComponent<Button>();
    panel->SetActive(false);
    return panel;
  }
  void BuildMore(Scene& s) override {
    unlocking = slime->gameObject()->AddComponent<SlimeUnlocking>();
    unlocking->SlimeLockedPanelCoin = LockedPanel(s, "SlimeLockedPanelCoin");
    unlocking->SlimeLockedPanelGem = LockedPanel(s, "SlimeLockedPanelGem");
    UnlockServices& u = unlocking->services;
    u.CoinsCount = [this] { return wallet; };
    u.GemsCount = [this] { return gems; };
    u.AddGoldCoins = [this](int64_t n) { wallet += n, ++saves; };
    u.SpendGems = [this](int64_t cost) {
      if (cost > gems) return false;
      gems -= cost;
      return true;
    };
    u.SaveGame = [this] { ++saves; };
    u.PanelStore = [this](bool on) { storeOpen = on; };
    u.ShowMessage = [this](const std::string& m) { message = m; };
    u.SetUIBlur = [this](bool on) { blur = on; };
    // The video is the advert controller's; here it pays when the test says so.
    u.ShowRewardedVideo = [this](std::function<void()> grant) { videoPays = std::move(grant); };
  }
  void SetUp() override {
    SlimeListTest::SetUp();
    WriteCatalogue("--->Planet<---\nMoon;1500\nMars;20\n--->GemUnlocks<---\nRuby;7\n");
    StartList();
  }
  void Click(const Ref<GameObject>& panel, const char* button) {
    PointerEventData e;
    Utilities::FindRootedComponent<Button>(panel.get(), button)->OnPointerClick(e);
  }
  // The lock cover's own action, as a touch on it gives.
  void TouchLock(const char* name) {
    PointerEventData e;
    list->Find(name)->LockedPanel->GetComponent<Button>()->OnPointerClick(e);
  }

  SlimeUnlocking* unlocking = nullptr;
  int64_t wallet = 0, gems = 0;
  int saves = 0;
  bool storeOpen = false, blur = false;
  std::string message;
  std::function<void()> videoPays;
};

TEST_F(SlimeUnlockingTest, CoinsExactlyThePriceUnlockAndLeaveNothing) {
  wallet = 1500;
  TouchLock("Moon");
  const Ref<GameObject>& panel = unlocking->SlimeLockedPanelCoin;
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(blur);
  EXPECT_EQ(Utilities::FindRootedComponent<Text>(panel.get(), "PriceText")->text, "1,500");
  EXPECT_EQ(Utilities::FindRootedComponent<RawImage>(panel.get(), "AvailableImage")->texture,
            list->Find("Moon")->texture);
  Click(panel, "BuyButton");
  EXPECT_EQ(wallet, 0);
  EXPECT_GE(saves, 1);
  EXPECT_EQ(Settings::GetInt("Unlocked=Moon", -9), 0);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(blur);
  EXPECT_FALSE(list->Find("Moon")->LockedPanel->activeSelf());
  EXPECT_TRUE(list->Find("Moon")->NewPanel->activeSelf());
}

TEST_F(SlimeUnlockingTest, TooFewCoinsOpensTheStoreOverThePanel) {
  wallet = 1499;
  TouchLock("Moon");
  Click(unlocking->SlimeLockedPanelCoin, "BuyButton");
  EXPECT_TRUE(storeOpen);
  EXPECT_EQ(wallet, 1499);
  EXPECT_FALSE(Settings::HasKey("Unlocked=Moon"));
  EXPECT_TRUE(unlocking->SlimeLockedPanelCoin->activeSelf());
  EXPECT_TRUE(blur);
}

TEST_F(SlimeUnlockingTest, GemsPayOrTellThePlayer) {
  gems = 6;
  TouchLock("Ruby");
  const Ref<GameObject>& panel = unlocking->SlimeLockedPanelGem;
  EXPECT_TRUE(panel->activeSelf());
  Click(panel, "BuyButton");
  EXPECT_EQ(message, SlimeUnlocking::kNotEnoughGems);
  EXPECT_EQ(gems, 6);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(blur);
  EXPECT_FALSE(storeOpen);
  gems = 9;
  Click(panel, "BuyButton");
  EXPECT_EQ(gems, 2);
  EXPECT_EQ(Settings::GetInt("Unlocked=Ruby", -9), 0);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SlimeUnlockingTest, EachOpeningBindsTheButtonsToTheSlimeTouchedLast) {
  wallet = 10'000;
  gems = 100;
  TouchLock("Ruby");
  for (int i = 0; i < 3; ++i) TouchLock("Mars");  // reopening leaves one handler
  EXPECT_TRUE(unlocking->SlimeLockedPanelCoin->activeSelf());
  Click(unlocking->SlimeLockedPanelCoin, "BuyButton");
  EXPECT_EQ(wallet, 10'000 - 20);
  EXPECT_EQ(gems, 100);
  EXPECT_EQ(Settings::GetInt("Unlocked=Mars", -9), 0);
  EXPECT_FALSE(Settings::HasKey("Unlocked=Ruby"));
}

TEST_F(SlimeUnlockingTest, AVideoUnlocksForFreeAfterItsReward) {
  TouchLock("Moon");
  Click(unlocking->SlimeLockedPanelCoin, "AdUnlockButton");
  EXPECT_FALSE(Settings::HasKey("Unlocked=Moon"));  // not before the reward
  TouchLock("Mars");  // another slime touched meanwhile does not change what the video pays for
  ASSERT_TRUE(videoPays);
  videoPays();
  EXPECT_EQ(Settings::GetInt("Unlocked=Moon", -9), 0);
  EXPECT_EQ(wallet, 0);
  EXPECT_FALSE(unlocking->SlimeLockedPanelCoin->activeSelf());
  EXPECT_FALSE(blur);
}

}  // namespace
}  // namespace gx::test
