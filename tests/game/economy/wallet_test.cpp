// The wallet: stored counts and their defaults, damaged stored values, the offer's tripling of
// gains only, saturation, the counter pop, play income and the lift reward.
#include <gtest/gtest.h>

#include <climits>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/economy/Offers.h"
#include "game/economy/SlimeEconomy.h"
#include "game/shell/GameManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace gx::test {
namespace {

// Drives the coin and gem counts through SlimeEconomy in a small scene and reads them back from
// the wallet and the stored settings. Values under "Coins" and "Gems" have to be set before Make,
// since the wallet reads them while the scene loads. Make fills the four pointers anew, and a test
// then calls the economy, moving Time by hand where income or lifts depend on it. Pops show in the
// animator's "Gain" bool, which Popped reads and clears so that the next check starts fresh.
class WalletTest : public EconomyFixture {
 protected:
  // A controller object with the wallet (loaded as it wakes), the offers and a coin counter whose
  // animator has the "Gain" bool, and the slime's economy.
  void Make() {
    LoadScene([this](Scene& s) {
      GameObject* object = s.CreateGameObject("GameManager");
      gm = object->AddComponent<GameManager>();
      gm->NoCollectablesOrOffersDuringTesting = true;
      offers = object->AddComponent<Offers>();
      auto controller = std::make_shared<AnimatorController>();
      controller->Bool("Gain");
      counter = s.CreateGameObject("CoinIcon")->AddComponent<Animator>();
      counter->controller = controller;
      gm->UserCoinAnim = counter;
      economy = s.CreateGameObject("Slime")->AddComponent<SlimeEconomy>();
    });
    host.Frame();
  }
  bool Popped() {
    const bool on = counter->GetBool("Gain");
    counter->SetBool("Gain", false);
    return on;
  }

  GameManager* gm = nullptr;
  Offers* offers = nullptr;
  Animator* counter = nullptr;
  SlimeEconomy* economy = nullptr;
};

TEST_F(WalletTest, AFreshInstallStartsWithItsDefaultsStored) {
  Make();
  EXPECT_EQ(gm->wallet.CoinsCount(), 1500);
  EXPECT_EQ(gm->wallet.GemsCount(), 100);
  Settings::Load();  // what reached the disk
  EXPECT_EQ(Settings::GetInt("Coins", -1), 1500);
  EXPECT_EQ(Settings::GetInt("Gems", -1), 100);
  // The pop's baseline starts at the loaded count, so the 1,500 starting coins are not themselves
  // a gain that pops the counter.
  EXPECT_EQ(economy->lastPopCoins, 1500);
}

TEST_F(WalletTest, DamagedStoredCountsAreClampedWithOneWarning) {
  // A float is rounded, 12.6 to 13, and still warned about, but one beyond int's range falls to 0
  // and not to the largest count.
  struct Case {
    std::function<void()> store;
    int coins;
    int warnings;
  } cases[] = {
      {[] { Settings::SetInt("Coins", 7); }, 7, 0},       {[] { Settings::SetInt("Coins", -40); }, 0, 1},
      {[] { Settings::SetInt("Coins", INT_MIN); }, 0, 1}, {[] { Settings::SetFloat("Coins", 12.6f); }, 13, 1},
      {[] { Settings::SetFloat("Coins", 1e30f); }, 0, 1}, {[] { Settings::SetString("Coins", "lots"); }, 0, 1},
  };
  for (const Case& c : cases) {
    Settings::DeleteAll();
    // A sound gem count, so the warnings counted below come from the coins.
    Settings::SetInt("Gems", 3);
    c.store();
    LogCapture log;
    Make();
    EXPECT_EQ(gm->wallet.CoinsCount(), c.coins);
    EXPECT_EQ(gm->wallet.GemsCount(), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.coins;
  }
}

TEST_F(WalletTest, TheOfferTriplesGainsButNeverPaymentsAndEveryChangeIsSaved) {
  Make();
  economy->AddGoldCoins(10);
  EXPECT_EQ(gm->wallet.CoinsCount(), 1510);
  // From here a gain counts three times: 1,510 + 3 × 10 = 1,540. The payment of 300 is taken once
  // and leaves 1,240. The gains come to 40 coins, far below what pops the counter, so the pop must
  // come from the payment.
  gm->DoubleOfferEnabled = true;
  economy->AddGoldCoins(10);
  EXPECT_EQ(gm->wallet.CoinsCount(), 1540);
  economy->AddGoldCoins(-300);
  EXPECT_EQ(gm->wallet.CoinsCount(), 1240);
  EXPECT_TRUE(Popped());  // every payment pops the counter
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Coins"), 1240);
}

TEST_F(WalletTest, CountsSaturateInsteadOfOverflowing) {
  Settings::SetInt("Coins", INT_MAX - 5);
  Settings::SetInt("Gems", INT_MAX);
  Make();
  gm->DoubleOfferEnabled = true;
  // Tripled, this is about three times what an int holds, so neither the product nor its sum with
  // the stored count may wrap.
  economy->AddGoldCoins(INT_MAX);
  EXPECT_EQ(gm->wallet.CoinsCount(), INT_MAX);
  economy->LiftReward();
  EXPECT_EQ(gm->wallet.GemsCount(), INT_MAX);
  EXPECT_EQ(gm->wallet.CoinsCount(), INT_MAX);
  economy->AddGoldCoins(-INT_MAX);
  EXPECT_EQ(gm->wallet.CoinsCount(), 0);
  // A payment larger than the balance stops at 0 and leaves no debt.
  economy->AddGoldCoins(-1);
  EXPECT_EQ(gm->wallet.CoinsCount(), 0);
}

TEST_F(WalletTest, TheCounterPopsAfterMoreThan1100CoinsGained) {
  Make();
  economy->AddGoldCoins(1100);
  EXPECT_FALSE(Popped());
  // Gains add up between pops: 2,600 - 1,500 = 1,100 is not enough, one more coin makes 1,101, and
  // the baseline moves to 2,601.
  economy->AddGoldCoins(1);
  EXPECT_TRUE(Popped());
  EXPECT_EQ(economy->lastPopCoins, 2601);
  economy->isCurrencyActive = false;  // pops are still counted, the counter is left alone
  economy->AddGoldCoins(1101);
  EXPECT_FALSE(Popped());
  EXPECT_EQ(economy->lastPopCoins, 3702);
}

TEST_F(WalletTest, PlayIncomePaysWholeSecondsOnly) {
  Make();
  Time::Advance(0.99f);
  economy->CalculateCoins(3);  // the slime still wobbles: that is play
  EXPECT_EQ(gm->wallet.CoinsCount(), 1500);
  EXPECT_TRUE(counter->GetBool("Gain"));
  // The two steps add up to 1.01 s: one whole second pays 10 coins and a gem, and the 0.01 s left
  // over stays in subCoins.
  Time::Advance(0.02f);
  economy->CalculateCoins(3);
  EXPECT_EQ(gm->wallet.CoinsCount(), 1510);
  EXPECT_EQ(gm->wallet.GemsCount(), 101);
  EXPECT_NEAR(economy->subCoins, 0.01f, 1e-4f);
  Time::Advance(5);
  economy->CalculateCoins(1);  // at rest: nothing, and the counter stops
  EXPECT_EQ(gm->wallet.CoinsCount(), 1510);
  EXPECT_FALSE(counter->GetBool("Gain"));
}

TEST_F(WalletTest, LiftsWithinHalfASecondPayOnce) {
  Make();
  Time::Advance(1);
  economy->LiftReward();
  Time::Advance(0.3f);
  economy->LiftReward();
  EXPECT_EQ(gm->wallet.CoinsCount(), 1510);
  EXPECT_EQ(gm->wallet.GemsCount(), 101);
  // Now 0.6 s after the lift that paid but 0.3 s after the ignored one: the half second runs from
  // the paid lift, so ignored lifts do not extend it.
  Time::Advance(0.3f);
  economy->LiftReward();
  EXPECT_EQ(gm->wallet.CoinsCount(), 1520);
}

}  // namespace
}  // namespace gx::test
