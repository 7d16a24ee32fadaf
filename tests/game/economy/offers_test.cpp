// The controller's timed offers, driven frame by frame: the reminder chime, the coin-gain offer's
// timeline and restart, the spawn boost's limit, the random coin spawner's rules.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/Offers.h"
#include "game/economy/TimeDifference.h"
#include "game/shell/GameManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace gx::test {
namespace {

class OffersTest : public EconomyFixture {
 protected:
  void Make() {
    LoadScene([this](Scene& s) {
      GameObject* go = s.CreateGameObject("GameManager");
      gm = go->AddComponent<GameManager>();
      offers = go->AddComponent<Offers>();
      selector = s.CreateGameObject("SlimeSelectorPanel");
      selector->SetActive(false);
      gm->SlimeSelectorPanel = selector;
      indicator = s.CreateGameObject("DoubleOfferOnIndicator");
      indicator->AddComponent<CanvasGroup>();
      indicator->SetActive(false);
      gm->DoubleOfferOnIndicator = indicator;
    });
    host.Frame();
    selector->SetActive(false);  // play mode
  }
  GameManager* gm = nullptr;
  Offers* offers = nullptr;
  GameObject* selector = nullptr;
  GameObject* indicator = nullptr;
};

TEST_F(OffersTest, TheChimeComesAMinuteAfterTheLastStartAndNotWhileAPanelIsOpen) {
  Make();
  gm->SpawnOfferMainLoopInitiate();
  host.RunSeconds(30);
  gm->SpawnOfferMainLoopInitiate();  // closing the selector again restarts the wait
  host.RunSeconds(59);
  EXPECT_EQ(offers->chimes, 0);
  host.RunSeconds(1.1f);
  EXPECT_EQ(offers->chimes, 1);
  selector->SetActive(true);
  host.RunSeconds(60);
  EXPECT_EQ(offers->chimes, 1);
  selector->SetActive(false);
  gm->BoostOfferEnabled = true;
  host.RunSeconds(60);
  EXPECT_EQ(offers->chimes, 1);
  gm->BoostOfferEnabled = false;
  host.RunSeconds(60);
  EXPECT_EQ(offers->chimes, 2);
  gm->FullyHideAndStopBoostOfferButton();
  host.RunSeconds(120);
  EXPECT_EQ(offers->chimes, 2);
}

TEST_F(OffersTest, TheCoinGainOfferRunsItsFullPeriodFromTheLatestStart) {
  Make();
  offers->StartDoubleCoinsOffer();
  EXPECT_TRUE(gm->DoubleOfferEnabled);
  EXPECT_TRUE(indicator->activeSelf());
  EXPECT_TRUE(Settings::HasKey("DoubleOfferTimeDifference"));
  host.RunSeconds(1);
  EXPECT_FLOAT_EQ(indicator->GetComponent<CanvasGroup>()->alpha, 1);
  host.RunSeconds(199);
  offers->StartDoubleCoinsOffer();  // a second video: a fresh full period
  gm->FullyHideDoubleCoinOffer();   // the painter opens: hidden, but running
  EXPECT_FALSE(indicator->activeSelf());
  host.RunSeconds(300);
  EXPECT_TRUE(gm->DoubleOfferEnabled);
  EXPECT_GT(offers->DoubleOfferSecondsLeft(), 0);
  host.RunSeconds(3);
  EXPECT_FALSE(gm->DoubleOfferEnabled);
  EXPECT_EQ(offers->DoubleOfferSecondsLeft(), 0);
  // Its end starts the reminder loop again.
  host.RunSeconds(61);
  EXPECT_EQ(offers->chimes, 1);
}

TEST_F(OffersTest, TheClaimIndicatorEmptiesAndHidesTheBoostButton) {
  Make();
  GameObject* button = SceneManager::ActiveScene()->CreateGameObject("BoostOfferMainButton");
  gm->BoostOfferMainButton = button;
  offers->ShowBoostOfferButton();
  host.RunSeconds(3);
  EXPECT_TRUE(button->activeSelf());
  host.RunSeconds(5);  // 200 steps of at least a frame each
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace gx::test
