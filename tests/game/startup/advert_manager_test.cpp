/*
 * Drives the advert manager inside a live scene and checks what reaches the wallet, the settings
 * store, the panels and the advert provider. Start stores a consent value, builds the scene and
 * runs a frame; a test then asks for a video, an interstitial or the banner, answers for the
 * provider, and lets frames pass before it reads the result. Rewards arrive some frames after the
 * request, so a grant is checked only after settling. Anything the scene takes up as it starts,
 * such as the coin count or another provider, has to be in place before Start.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "game/startup/AdvertManager.h"
#include "game/startup/HouseAdverts.h"
#include "game/startup/SlimePainterAds.h"
#include "tests/game/startup/StartupFixture.h"

namespace gx::test {
namespace {

// Both pointers belong to the scene that Start loads; they are null before it and must not be used
// once the scene is unloaded.
class AdvertManagerTest : public StartupFixture {
 protected:
  // Consent is stored before the load, so the first requests made by the scene already carry it.
  // The fields are filled inside the load callback, ahead of the closing frame, so the components
  // find their game manager and buttons when they first run.
  void Start(bool personalised = true) {
    Settings::SetInt("AdmobPersonalizedAds", personalised ? 1 : 0);
    LoadScene([this](Scene& s) {
      GameObject* go = s.CreateGameObject("GameManager");
      gm = go->AddComponent<GameManager>();
      gm->CreationSlimeLockedPanel = s.CreateGameObject("CreationSlimeLockedPanel");
      gm->DecorationLockedPanel = s.CreateGameObject("DecorationLockedPanel");
      GameObject* box = NewUIObject(s, "GenericDialogBox");
      gm->GenericDialogBox = box;
      gm->GenericDialogMessage = NewUIObject(s, "Message", box->transform())->AddComponent<Text>();
      box->SetActive(false);
      GameObject* a = s.CreateGameObject("AdvertManager");
      am = a->AddComponent<AdvertManager>();
      am->GM = gm;
      for (int i = 0; i < 2; ++i) {
        auto* b = NewUIObject(s, "Counted" + std::to_string(i))->AddComponent<Button>();
        am->InterstitialButtons.push_back(b);
      }
    });
    host.Frame();
  }
  // One frame and 0.05 s after the request, as the dispatch waits.
  void Settle() { host.RunFrames(6); }
  // The counts are reached through the class and not through am, so tests compare with a value
  // read beforehand instead of a fixed number.
  int Granted(int purpose) const { return AdvertManager::rewardsGranted()[purpose]; }

  GameManager* gm = nullptr;
  AdvertManager* am = nullptr;
};

// Runs the seven purposes twice, with adverts off and then on, and expects one more grant per
// request in both passes. Without adverts the grant waits for the dispatch delay; with them it
// also waits for the video to complete.
TEST_F(AdvertManagerTest, EveryPurposeGrantsOnceWithAdvertsOffAndOn) {
  Start();
  int calls[7] = {};
  // p is copied into each handler because the loop changes it, while calls is shared by reference
  // and so must outlive the last dispatch.
  for (int p = 0; p < 7; ++p) am->rewardHandlers[p] = [&calls, p] { ++calls[p]; };
  // Purposes 5 and 6 act on these targets and a cleared one grants nothing, so both are filled
  // before the loop. One assignment serves both passes.
  am->CreationSlimeToUnlock = UnlockTarget{"Fluffy", [] {}};
  am->DecorationToUnlock = UnlockTarget{"Star", [] {}};
  const int coins = gm->wallet.CoinsCount();
  for (bool adsOn : {false, true}) {
    am->showAds = adsOn;
    for (int p = 0; p < 7; ++p) {
      const int before = Granted(p);
      am->PrepareAndShowRewardedVideoType(p);
      if (adsOn) {
        EXPECT_EQ(ads->shownKind(), "rewarded") << p;
        host.Frame();
        EXPECT_EQ(Granted(p), before) << "no reward while the video plays, purpose " << p;
        EXPECT_TRUE(ads->CompleteVideo());
      } else {
        EXPECT_EQ(ads->shownKind(), "") << "adverts off: no video, purpose " << p;
        host.Frame();
        EXPECT_EQ(Granted(p), before) << "not before one frame and 0.05 s, purpose " << p;
      }
      Settle();
      EXPECT_EQ(Granted(p), before + 1) << "purpose " << p << (adsOn ? " with" : " without") << " adverts";
    }
  }
  EXPECT_EQ(calls[2], 2);  // the spawn boosts
  EXPECT_EQ(calls[3], 2);
  EXPECT_EQ(calls[0], 2);
  EXPECT_EQ(calls[4], 2);
  // Purpose 1 is asked for once in each pass, so two payments of 500 make the 1000. The stored
  // count has to agree with the one in memory.
  EXPECT_EQ(gm->wallet.CoinsCount(), coins + 1000);  // 500 a video, as it is
  EXPECT_EQ(Settings::GetInt("Coins", 0), coins + 1000);
  // Only the pass with adverts on shows videos, one for each of the seven purposes.
  EXPECT_EQ(ads->videosShown, 7);
}

// Payment hangs on the notice that a reward was earned, not on the video closing: a close alone
// adds nothing, and a repeated notice for one video adds nothing more.
TEST_F(AdvertManagerTest, AVideoClosedEarlyPaysNothingAndAVideoNeverPaysTwice) {
  Start();
  const int coins = gm->wallet.CoinsCount();
  am->PrepareAndShowRewardedVideoType(1);
  ASSERT_TRUE(ads->CloseShown());
  Settle();
  EXPECT_EQ(gm->wallet.CoinsCount(), coins);
  EXPECT_EQ(LastNpa("rewarded"), "0") << "closing loads the next video";

  am->PrepareAndShowRewardedVideoType(1);
  // The notices are sent by hand so that the earned one can come twice before the close; the
  // wallet must rise by 500, not 1000.
  Adverts::Rewarded().NotifyRewardEarned();
  Adverts::Rewarded().NotifyRewardEarned();
  Adverts::Rewarded().NotifyClosed();
  Settle();
  EXPECT_EQ(gm->wallet.CoinsCount(), coins + 500);
  EXPECT_EQ(gm->shownMessage(), "You've been awarded 500 coins!");
}

// 2147483600 + 500 would be 2147484100, beyond the int limit of 2147483647, so the wallet takes
// only 47 more. The message still names the full 500.
TEST_F(AdvertManagerTest, VideoCoinsOnANearlyFullWalletStopAtTheLargestCount) {
  Settings::SetInt("Coins", 2'147'483'600);
  Start();
  am->showAds = false;
  am->PrepareAndShowRewardedVideoType(1);
  Settle();
  EXPECT_EQ(gm->wallet.CoinsCount(), INT_MAX);
  EXPECT_EQ(Settings::GetInt("Coins"), INT_MAX);
  EXPECT_EQ(gm->shownMessage(), "You've been awarded 500 coins!");
}

// An unlock needs its target. With the one for purpose 5 cleared, the registered handler is not
// reached, the locked panel stays open and no message appears.
TEST_F(AdvertManagerTest, AClearedUnlockTargetGrantsNothingAndShowsNoMessage) {
  Start();
  bool checked = false;
  am->rewardHandlers[5] = [&] { checked = true; };
  am->showAds = false;
  am->CreationSlimeToUnlock.reset();
  gm->CreationSlimeLockedPanel->SetActive(true);
  am->PrepareAndShowRewardedVideoType(5);
  Settle();
  EXPECT_FALSE(checked);
  EXPECT_TRUE(gm->CreationSlimeLockedPanel->activeSelf());
  EXPECT_EQ(gm->shownMessage(), "");

  bool unlocked = false;
  // The counterpart with a target present: its callback runs, the locked panel closes and the
  // message appears.
  am->DecorationToUnlock = UnlockTarget{"Star", [&] { unlocked = true; }};
  gm->DecorationLockedPanel->SetActive(true);
  am->PrepareAndShowRewardedVideoType(6);
  Settle();
  EXPECT_TRUE(unlocked);
  EXPECT_FALSE(gm->DecorationLockedPanel->activeSelf());
  EXPECT_EQ(gm->shownMessage(), "New decoration unlocked!");
}

// Button presses and direct calls feed the same counter: the two buttons bring it to 2, the direct
// call makes the third, shows the advert and sets it back to 0.
TEST_F(AdvertManagerTest, EveryThirdCountedPressShowsOneInterstitial) {
  Start();
  am->InterstitialButtons[0]->onClick.Invoke();
  am->InterstitialButtons[1]->onClick.Invoke();
  EXPECT_EQ(ads->interstitialsShown, 0);
  am->IncrementInterstitialCounter();
  EXPECT_EQ(ads->interstitialsShown, 1);
  EXPECT_EQ(am->Ad_Interstitial_Counter, 0);
  ASSERT_TRUE(ads->CloseShown());
  EXPECT_TRUE(am->interstitial && am->interstitial->IsLoaded()) << "closing requests the next one";

  // Nothing loaded: the third press restarts the count and only requests one.
  ads->answer = TestAdverts::Answer::Never;
  // The provider has already stopped answering, so after this nothing is loaded and a new request
  // cannot fill the gap. The request count is read after the destroy, so a rise in it comes from
  // the three presses.
  am->interstitial->Destroy();
  const size_t requests = Adverts::requests().size();
  for (int i = 0; i < 3; ++i) am->IncrementInterstitialCounter();
  EXPECT_EQ(ads->interstitialsShown, 1);
  EXPECT_EQ(am->Ad_Interstitial_Counter, 0);
  EXPECT_GT(Adverts::requests().size(), requests);

  // Adverts off: the count goes on but nothing shows.
  ads->answer = TestAdverts::Answer::Succeed;
  // Loads an advert again, so that showAds, and not a missing advert, is what holds the
  // interstitial back.
  am->RequestInterstitial();
  am->showAds = false;
  for (int i = 0; i < 3; ++i) am->IncrementInterstitialCounter();
  EXPECT_EQ(ads->interstitialsShown, 1);
}

TEST_F(AdvertManagerTest, ADroppedInterstitialEndsItsCoverAndHouseCardsWaitTheirTurn) {
  // An advert dropped while it shows (no close event) gives the game its time back.
  {
    // The block ends this hold on the advert while it still covers the game, with no close call,
    // so its destruction has to lift the cover.
    auto ad = std::make_shared<InterstitialAd>("unit");
    ad->Load({});
    ad->Show();
    EXPECT_TRUE(Adverts::covering());
  }
  EXPECT_FALSE(Adverts::covering());

  // House cards: the first shows, the next one within four minutes is passed over (closed at once).
  auto house = std::make_shared<HouseAdverts>();
  Adverts::SetProvider(house);
  Start();
  // The cover is read straight after the show call, since a card that was passed over is already
  // gone by then. A card that did show is closed through its button, so each call leaves game time
  // running for the waits that follow.
  auto shows = [&] {
    am->RequestInterstitial();
    am->ShowInterstitialAd();
    const bool shown = Adverts::covering();
    if (GameObject* close = GameObject::Find("HouseAdClose"))
      if (auto* b = close->GetComponent<Button>()) b->onClick.Invoke();
    host.Frame();
    return shown;
  };
  EXPECT_TRUE(shows());
  host.RunSeconds(60);
  EXPECT_FALSE(shows()) << "a minute later";
  EXPECT_FALSE(Adverts::covering());
  // The whole gap is run after the refused card, so the third one is due whether the gap counts
  // from the shown card or from the refused one.
  host.RunSeconds(HouseAdverts::kInterstitialGapSeconds);
  EXPECT_TRUE(shows());
  EXPECT_FALSE(Adverts::covering());
}

TEST_F(AdvertManagerTest, RequestsCarryNpaFromTheStoredConsent) {
  struct Case {
    std::optional<int> stored;
    const char* npa;
  };
  // A stored 1 gives npa "0". A stored 0, a missing key and a stray value such as 7 all give "1",
  // so anything but a clear yes asks for non-personalised adverts.
  for (const Case c : {Case{1, "0"}, Case{0, "1"}, Case{std::nullopt, "1"}, Case{7, "1"}}) {
    if (c.stored)
      Settings::SetInt("AdmobPersonalizedAds", *c.stored);
    else
      Settings::DeleteKey("AdmobPersonalizedAds");
    EXPECT_EQ(AdvertManager::ConsentRequest().extras.at("npa"), c.npa);
  }
  Start(false);
  // Start alone already requested the interstitial and the rewarded video; the banner is requested
  // only when shown.
  am->ShowBanner();
  EXPECT_EQ(LastNpa("interstitial"), "1");
  EXPECT_EQ(LastNpa("rewarded"), "1");
  EXPECT_EQ(LastNpa("banner"), "1");
  // An empty text differs from the "none" that LastNpa gives when no request of the kind was
  // recorded, so this also proves that a native request was made.
  EXPECT_EQ(LastNpa("native"), "") << "the native request carries no extra";
}

TEST_F(AdvertManagerTest, TheBannerAndItsBackdropFollowShowAndHideThroughTheShellCalls) {
  Start();
  GameObject* backdrop = SceneManager::ActiveScene()->CreateGameObject("BG_Bannner");
  gm->BG_Bannner = backdrop;
  backdrop->SetActive(false);
  ShellHooks::calls().ShowBanner();
  ASSERT_TRUE(am->bannerView);
  // This copy keeps the first banner alive after the manager replaces it, so that it can still be
  // asked whether it was destroyed.
  auto first = am->bannerView;
  EXPECT_TRUE(first->visible());
  EXPECT_TRUE(backdrop->activeSelf());
  ShellHooks::calls().ShowBanner();
  EXPECT_TRUE(first->destroyed()) << "every show loads a fresh banner";
  ShellHooks::calls().HideBanner();
  EXPECT_FALSE(am->bannerView->visible());
  EXPECT_FALSE(backdrop->activeSelf());
  EXPECT_EQ(ads->bannersLoaded, 2);
}

TEST_F(AdvertManagerTest, ThePaintingPanelKeepsTheBannerHiddenAndReturnsTheHeaderBar) {
  Start();
  Scene& s = *SceneManager::ActiveScene();
  gm->HeaderCoin = s.CreateGameObject("HeaderCoin");
  gm->BottomCoinl = s.CreateGameObject("BottomCoinl");
  GameObject* panel = s.CreateGameObject("SlimePainterPanel");
  panel->SetActive(false);
  // The panel is inactive before the component is added and GM is set at once, so the component
  // has its game manager by the time the panel first opens.
  panel->AddComponent<SlimePainterAds>()->GM = gm;
  am->ShowBanner();
  panel->SetActive(true);
  EXPECT_FALSE(am->bannerView->visible());
  EXPECT_FALSE(gm->HeaderCoin->activeSelf());
  EXPECT_FALSE(gm->BottomCoinl->activeSelf());
  am->bannerView->Show();  // another part asks for it meanwhile
  host.RunFrames(10);
  EXPECT_FALSE(am->bannerView->visible()) << "hidden again within ten frames";
  panel->SetActive(false);
  EXPECT_TRUE(gm->HeaderCoin->activeSelf());
  EXPECT_FALSE(gm->BottomCoinl->activeSelf());
  // Left for the play screen, its top buttons showing: the wallet goes to the bottom, clear of them.
  gm->TopLeftUIButtonsGeneral = {s.CreateGameObject("SettingsButton")};
  panel->SetActive(true);
  panel->SetActive(false);
  EXPECT_FALSE(gm->HeaderCoin->activeSelf());
  EXPECT_TRUE(gm->BottomCoinl->activeSelf());
  // Leaving the panel does not bring the banner back; it stays hidden until something shows it.
  EXPECT_FALSE(am->bannerView->visible());
}

// A provider that throws from every call: the game logs and goes on.
class ThrowingAdverts : public TestAdverts {
 public:
  // Only the interstitial and rewarded loads throw; the other calls keep the behaviour of the test
  // provider.
  void LoadInterstitial(InterstitialAd&) override { throw std::runtime_error("network down"); }
  void LoadRewarded(RewardedVideoAd&) override { throw std::runtime_error("network down"); }
};

// The scene requests its adverts as it starts, so getting past Start shows that the exceptions
// were caught. The interstitial object still exists, merely not loaded, and the video request pays
// nothing.
TEST_F(AdvertManagerTest, AThrowingProviderCountsAsAFailedLoad) {
  Adverts::SetProvider(std::make_shared<ThrowingAdverts>());
  Start();
  EXPECT_FALSE(am->interstitial->IsLoaded());
  const int coins = gm->wallet.CoinsCount();
  am->PrepareAndShowRewardedVideoType(1);  // not loaded: only a new load
  Settle();
  EXPECT_EQ(gm->wallet.CoinsCount(), coins);
}

}  // namespace
}  // namespace gx::test
