// The controller's timed offers, driven frame by frame: the reminder chime, the coin-gain offer's
// timeline and restart, the spawn boost's limit, the random coin spawner's rules.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/Offers.h"
#include "game/economy/TimeDifference.h"
#include "tests/economy/EconomyFixture.h"

namespace gx::test {
namespace {

class OffersTest : public EconomyFixture {
 protected:
  void Make() {
    LoadScene([this](Scene& s) {
      GameObject* gm = s.CreateGameObject("GameManager");
      offers = gm->AddComponent<Offers>();
      offers->NoCollectablesOrOffersDuringTesting = true;  // no spawners in these tests
      selector = s.CreateGameObject("SlimeSelectorPanel");
      selector->SetActive(false);
      offers->SlimeSelectorPanel = selector;
      indicator = s.CreateGameObject("DoubleOfferOnIndicator");
      indicator->AddComponent<CanvasGroup>();
      indicator->SetActive(false);
      offers->DoubleOfferOnIndicator = indicator;
    });
    host.Frame();
    offers->NoCollectablesOrOffersDuringTesting = false;
  }
  Offers* offers = nullptr;
  GameObject* selector = nullptr;
  GameObject* indicator = nullptr;
};

TEST_F(OffersTest, TheChimeComesAMinuteAfterTheLastStartAndNotWhileAPanelIsOpen) {
  Make();
  offers->SpawnOfferMainLoopInitiate();
  host.RunSeconds(30);
  offers->SpawnOfferMainLoopInitiate();  // closing the selector again restarts the wait
  host.RunSeconds(59);
  EXPECT_EQ(offers->chimes, 0);
  host.RunSeconds(1.1f);
  EXPECT_EQ(offers->chimes, 1);
  selector->SetActive(true);
  host.RunSeconds(60);
  EXPECT_EQ(offers->chimes, 1);
  selector->SetActive(false);
  offers->BoostOfferEnabled = true;
  host.RunSeconds(60);
  EXPECT_EQ(offers->chimes, 1);
  offers->BoostOfferEnabled = false;
  host.RunSeconds(60);
  EXPECT_EQ(offers->chimes, 2);
  offers->FullyHideAndStopBoostOfferButton();
  host.RunSeconds(120);
  EXPECT_EQ(offers->chimes, 2);
}

TEST_F(OffersTest, TheCoinGainOfferRunsItsFullPeriodFromTheLatestStart) {
  Make();
  offers->StartDoubleCoinsOffer();
  EXPECT_TRUE(offers->DoubleOfferEnabled);
  EXPECT_TRUE(indicator->activeSelf());
  EXPECT_TRUE(Settings::HasKey("DoubleOfferTimeDifference"));
  host.RunSeconds(1);
  EXPECT_FLOAT_EQ(indicator->GetComponent<CanvasGroup>()->alpha, 1);
  host.RunSeconds(199);
  offers->StartDoubleCoinsOffer();  // a second video: a fresh full period
  offers->FullyHideDoubleCoinOffer();  // the painter opens: hidden, but running
  EXPECT_FALSE(indicator->activeSelf());
  host.RunSeconds(300);
  EXPECT_TRUE(offers->DoubleOfferEnabled);
  EXPECT_GT(offers->DoubleOfferSecondsLeft(), 0);
  host.RunSeconds(3);
  EXPECT_FALSE(offers->DoubleOfferEnabled);
  EXPECT_EQ(offers->DoubleOfferSecondsLeft(), 0);
  // Its end starts the reminder loop again.
  host.RunSeconds(61);
  EXPECT_EQ(offers->chimes, 1);
}

TEST_F(OffersTest, TheClaimIndicatorEmptiesAndHidesTheBoostButton) {
  Make();
  GameObject* button = SceneManager::ActiveScene()->CreateGameObject("BoostOfferMainButton");
  offers->BoostOfferMainButton = button;
  offers->ShowBoostOfferButton();
  host.RunSeconds(3);
  EXPECT_TRUE(button->activeSelf());
  host.RunSeconds(5);  // 200 steps of at least a frame each
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace gx::test
