/*
 * Boots the start-up scene and follows it to the main one, through the consent and permission
 * boxes, the filling meter, the play button, an optional interstitial and the fade. Tests press
 * buttons by object name and run host time to just before and just after a delay, so both sides of
 * each limit are seen. The provider's answer has to be chosen before Boot, because the
 * interstitial is requested as the scene starts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/IntroScene.h"
#include "game/startup/Intro.h"
#include "tests/game/startup/StartupFixture.h"

namespace gx::test {
namespace {

class IntroTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // The main scene is reduced to one marker object, so a load can finish without building the
    // real game screen.
    SceneManager::Register("Main", [](Scene& s) { s.CreateGameObject("MainMarker"); });
  }
  // The returned pointer belongs to the loaded scene and dies with it. Booting again after
  // UnloadAll acts as a restart, since the stored settings remain.
  Intro* Boot() {
    SceneManager::Register(IntroScene::kName, IntroScene::Build);
    SceneManager::LoadScene(IntroScene::kName);
    host.Frame();
    return GameObject::Find("Intro")->GetComponent<Intro>();
  }
  std::string SceneName() const { return SceneManager::ActiveScene()->name(); }
  void Press(const char* name) { GameObject::Find(name)->GetComponent<Button>()->onClick.Invoke(); }
};

TEST_F(IntroTest, FirstStartStoresVibrationsOffAndKeepsAStoredChoice) {
  Boot();
  EXPECT_TRUE(Settings::HasKey("Vibrations"));
  // The fallback of 7 differs from the expected 0, so a missing key cannot pass for a stored one.
  EXPECT_EQ(Settings::GetInt("Vibrations", 7), 0);
  EXPECT_EQ(Settings::GetInt("AdmobPersonalizedAds", 0), 1);
  SceneManager::UnloadAll();
  Settings::SetInt("Vibrations", 1);
  Boot();
  EXPECT_EQ(Settings::GetInt("Vibrations", 0), 1);
}

TEST_F(IntroTest, PlayIsOfferedOnlyAfterFiveSecondsWhileTheMeterFills) {
  Intro* intro = Boot();
  EXPECT_FALSE(intro->PlayButtonObj->activeInHierarchy());
  host.RunFrames(10);
  // Boot has already run one frame, so these ten make eleven, and 11 x 0.01 gives 0.11.
  EXPECT_NEAR(intro->Filler->fillAmount, 0.11f, 0.015f);  // 0.01 a frame
  host.RunSeconds(4.8f);
  EXPECT_FALSE(intro->PlayButtonObj->activeInHierarchy()) << "not before 5 s";
  EXPECT_TRUE(intro->LoadingMeterObj->activeInHierarchy());
  // At 0.01 a frame the meter is full after 100 frames, well before the button appears, and it
  // must stay at 1 instead of running past it.
  EXPECT_FLOAT_EQ(intro->Filler->fillAmount, 1.0f);
  host.RunSeconds(0.3f);
  EXPECT_TRUE(intro->PlayButtonObj->activeInHierarchy());
  EXPECT_FALSE(intro->LoadingMeterObj->activeInHierarchy());
}

TEST_F(IntroTest, WithNoAdvertPlayFadesToWhiteAndLoadsMainAfterHalfASecond) {
  ads->answer = TestAdverts::Answer::Fail;
  ads->failMessage = "No fill";
  // Capturing starts before Boot because the failed load is reported during the first frame.
  LogCapture log;
  Intro* intro = Boot();
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "Loading scene interstitial HandleFailedToReceiveAd event received with message: No fill"));
  host.RunSeconds(5.1f);
  Press("PlayButton");
  EXPECT_TRUE(intro->FadeWhite->activeInHierarchy());
  EXPECT_EQ(ads->interstitialsShown, 0);
  // The two waits stand on either side of the half-second delay: 0.4 s is too early, 0.6 s in all
  // is enough.
  host.RunSeconds(0.4f);
  EXPECT_EQ(SceneName(), "Intro");
  EXPECT_EQ(intro->PlayButtonObj->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text, "PLAY");
  host.RunSeconds(0.2f);
  EXPECT_EQ(SceneName(), "Main");
}

TEST_F(IntroTest, AShownInterstitialHoldsTheGameUntilClosedThenMainLoads) {
  Intro* intro = Boot();
  host.RunSeconds(5.1f);
  Press("PlayButton");
  EXPECT_EQ(ads->interstitialsShown, 1);
  // If game time ran, these frames would outlast the 0.5 s delay, so still being in the intro
  // shows that covered time does not count towards the load.
  host.RunFrames(120);  // the advert covers the game: its time stands still
  EXPECT_EQ(SceneName(), "Intro");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  ASSERT_TRUE(ads->CloseShown());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(intro->loadInterstitial->destroyed());
  host.RunSeconds(0.45f);
  EXPECT_EQ(SceneName(), "Intro") << "the final load runs again from the close: 0.5 s";
  EXPECT_TRUE(intro->FadeWhite->activeInHierarchy());
  host.RunSeconds(0.1f);
  EXPECT_EQ(SceneName(), "Main");
}

// The text goes on the button's first child. While that child exists the button is only disabled
// and relabelled, and no load is requested; once it is gone the same call loads the main scene, so
// a lost label does not leave the player on the intro.
TEST_F(IntroTest, RelabellingThePlayButtonFallsBackToLoadingMain) {
  Intro* intro = Boot();
  intro->SetLoadingPlayButton();
  EXPECT_FALSE(intro->PlayButtonObj->GetComponent<Button>()->interactable);
  EXPECT_EQ(intro->PlayButtonObj->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text, "Loading..");
  EXPECT_EQ(intro->mainLoadsRequested(), 0);
  Destroy(intro->PlayButtonObj->transform()->GetChild(0)->gameObject());
  host.Frame();                   // destroys happen at the end of the frame
  intro->SetLoadingPlayButton();  // no label: "Main" at once (outside a frame the load is immediate)
  host.Frame();
  EXPECT_EQ(SceneName(), "Main");
}

// A request that is never answered brings neither an advert nor a failure notice, so Play must go
// on without waiting for either.
TEST_F(IntroTest, ProvidersThatNeverAnswerStillLetPlayLoadMainWithinASecond) {
  ads->answer = TestAdverts::Answer::Never;
  Boot();
  host.RunSeconds(5.1f);
  Press("PlayButton");
  host.RunSeconds(0.6f);
  EXPECT_EQ(SceneName(), "Main");
}

TEST_F(IntroTest, ConsentNoMakesTheNextRequestNonPersonalisedUntilTheNextStart) {
  Intro* intro = Boot();
  EXPECT_EQ(LastNpa("interstitial"), "0");
  EXPECT_TRUE(intro->GDPRBox->activeInHierarchy());
  Press("GDPRNo");
  host.RunSeconds(0.3f);
  EXPECT_TRUE(intro->GDPRBox->activeInHierarchy()) << "the close animation runs 0.41666 s";
  host.RunSeconds(0.2f);
  EXPECT_FALSE(intro->GDPRBox->activeInHierarchy());
  EXPECT_EQ(Settings::GetInt("AdmobPersonalizedAds", 1), 0);
  // The earlier request carried "0", so a "1" here means a fresh request was made after the choice
  // was stored.
  EXPECT_EQ(LastNpa("interstitial"), "1");
  EXPECT_TRUE(intro->PermissionBox->activeInHierarchy()) << "the permission box follows";
  Press("PermissionOk");
  host.RunSeconds(0.5f);
  EXPECT_FALSE(intro->PermissionBox->activeInHierarchy());

  SceneManager::UnloadAll();  // a restart
  Boot();
  // The refusal was still stored when this run began, so "0" shows that starting up puts the
  // personalised setting back before it makes the request.
  EXPECT_EQ(LastNpa("interstitial"), "0");
  Press("GDPRYes");
  host.RunSeconds(0.5f);
  EXPECT_EQ(Settings::GetInt("AdmobPersonalizedAds", 0), 1);
  EXPECT_EQ(LastNpa("interstitial"), "0");
}

}  // namespace
}  // namespace gx::test
