// The shell of the main scene, headless: the controller's wiring, messages over the blur, the
// slime renderer behind the list, the wallet labels, the gift panel's gates, panels tapped while
// they move, and the settings store kept when the app loses focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/Utilities.h"
#include "game/create/UnlockList.h"
#include "game/economy/RaycastCollectables.h"
#include "game/economy/TimeDifference.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/SetViewportTop.h"
#include "game/shell/SoundManager.h"
#include "game/shell/StorePanel.h"
#include "game/shell/UIBlurEffect.h"
#include "game/sim/SlimePhysics.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::test {
namespace {

// Each test starts from a freshly loaded main scene that has run one frame. It drives the scene
// through gm, by calling the controller or invoking a button's onClick, lets host run frames or
// seconds, then reads what shows. Nothing is tapped at a screen position unless a test says so, so
// button layout is not covered here.
class ShellScene : public CoreFixture {
 protected:
  // The input and the drawable size are set before the scene loads, so its first frame already
  // sees them. Instance is read only after that frame, once the loaded scene has had the chance to
  // set it.
  void SetUp() override {
    CoreFixture::SetUp();
    Input::Reset();
    Input::Install();
    Display::SetDrawableSize(540, 960);
    MainScene::Register();
    SceneManager::LoadScene(MainScene::kName);
    host.Frame();
    gm = GameManager::Instance;
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use gm without
    // checking it again.
    ASSERT_NE(gm, nullptr);
  }
  // These are statics that outlive the scene: the gift test's time hook, the input, the resolution
  // and the slime records. They are reset before the base fixture takes the engine down, so the
  // next test does not inherit them.
  void TearDown() override {
    GameManager::CheckTimeDifference = nullptr;
    Input::Reset();
    Display::SetResolution(0, 0, false);
    SlimePhysics::Records() = {};
    CoreFixture::TearDown();
  }
  // A null link counts as not shown, so EXPECT_FALSE(Shows(...)) passes for a missing object too.
  // The wiring test is what tells the two apart.
  bool Shows(const Ref<GameObject>& go) const { return go && go->activeInHierarchy(); }
  // How far the fade has come: the tests expect under 0.35 just after a restart and over 0.99 once
  // it is done. blurOn() tells whether the effect runs at all, which is a separate question.
  float blur() const { return gm->BlurComponentCamera->interpolation; }
  bool blurOn() const { return gm->BlurComponentCamera->isActiveAndEnabled(); }

  // Not owned. A scene reload brings another controller, so after one the pointer must be read
  // again from GameManager::Instance, as the graphics test does.
  GameManager* gm = nullptr;
};

TEST_F(ShellScene, EveryLinkOfTheControllerIsWiredAndEveryControlHasItsOwnName) {
  // ADD_FAILURE does not stop the test, so one run names every missing link.
  for (const std::string& name : gm->UnwiredLinks()) ADD_FAILURE() << name << " is not wired";
  // The coins' and gems' tap detection knows the panels that cover the slime.
  const auto& covering = GameObject::Find("RaycastCollectables")->GetComponent<RaycastCollectables>()->blockingPanels;
  // Panels are compared by identity, not by name, and a null panel fails the check instead of
  // being dereferenced for its name.
  for (const Ref<GameObject>& panel : {gm->SlimeSelectorPanel, gm->GiftPanel, gm->SettingsMainPanel, gm->StorePanel,
                                       gm->SlimeLockedPanelCoin, gm->SlimeDeletePanel})
    EXPECT_TRUE(panel && std::any_of(covering.begin(), covering.end(),
                                     [&](const Ref<GameObject>& p) { return p.get() == panel.get(); }))
        << (panel ? panel->name : "a panel") << " does not cover the slime";
  // Parts that every slime bowl, both slime locked panels and every creator list tile carry under
  // the same name, found under their bowl, panel or tile.
  const std::set<std::string> shared = {"LockedPanel",    "DeleteButton", "SendButton",   "BuyButton",
                                        "AdUnlockButton", "DecoButton",   "UnlockButton", "CrSlimeMainButton"};
  // insert().second is false for a name already seen, and then only a name in the shared set
  // passes. The walk includes inactive objects, since most panels are closed when the scene opens
  // and their controls are looked up by name as well.
  std::set<std::string> seen;
  for (GameObject* root : {gm->MainCanvas.get()})
    for (Selectable* s : root->GetComponentsInChildren<Selectable>(true))
      EXPECT_TRUE(seen.insert(s->gameObject()->name).second || shared.count(s->gameObject()->name))
          << s->gameObject()->name << " is not unique";
  // A walk that found no controls would pass the loop above; these names make it fail.
  EXPECT_TRUE(seen.count("SettingsButton") && seen.count("SlimeSelectorPanelClose") &&
              seen.count("SettingsMainPanelClose"));
  // The scene opens on the list, the header bar over it; the wallet holds a new player's coins.
  EXPECT_TRUE(Shows(gm->SlimeSelectorPanel));
  // Read from the settings store rather than the wallet, so the starting amounts are known to be
  // stored. Later tests count from this 1500.
  EXPECT_EQ(Settings::GetInt("Coins"), 1500);
  EXPECT_EQ(Settings::GetInt("Gems"), 100);
}

TEST_F(ShellScene, EveryEffectSourceGoesThroughTheSoundSwitchAndTheListSweepsOnce) {
  // Every source but the music is silenced with the effects: the sound manager's own, the slime's,
  // the controller's, the wheel's and its ticking sensor's.
  const AudioSource* music = SoundManager::instance->music_src.get();
  // The music is told apart by its pointer, so a second source on the same object would still be
  // checked.
  int sources = 0;
  for (GameObject* root : SceneManager::ActiveScene()->GetRootGameObjects())
    for (AudioSource* a : root->GetComponentsInChildren<AudioSource>(true)) {
      if (a == music) continue;
      ++sources;
      EXPECT_EQ(a->outputAudioMixerGroup, SoundManager::EffectsMixer()) << a->gameObject()->name;
    }
  // A lower bound, so that the loop cannot pass by finding few sources or none.
  EXPECT_GE(sources, 12);
  // One scroll-to-top component: one sweep per opening, one banner per close.
  EXPECT_EQ(gm->SlimeSelectorPanel->GetComponentsInChildren<SetViewportTop>(true).size(), 1u);
}

// Links to objects inside the template, single or in a list, must move to the copy's own objects;
// a link to something outside must still point at the same object. Otherwise a copy would work the
// template's panels.
TEST_F(ShellScene, TemplateCopiesPointTheControllersLinksAtTheirCopies) {
  GameObject* t = SceneManager::Templates().CreateGameObject("ControllerTemplate");
  GameObject* panel = SceneManager::Templates().CreateGameObject("Panel", t->transform());
  auto* original = t->AddComponent<GameManager>();
  original->SettingsMainPanel = panel;
  original->TopLeftUIButtonsGeneral = {panel};
  original->Bowl = gm->Bowl;  // outside the template: kept
  GameObject* copy = Instantiate(t);
  auto* c = copy->GetComponent<GameManager>();
  // Taken by its place in the copy's hierarchy, so the expected value does not depend on the links
  // under test.
  GameObject* copiedPanel = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(c->SettingsMainPanel.get(), copiedPanel);
  EXPECT_EQ(c->TopLeftUIButtonsGeneral[0].get(), copiedPanel);
  EXPECT_EQ(c->Bowl.get(), gm->Bowl.get());
}

// The second message comes 2 s after the first. At 5.3 s the first one's 3.5 s are long over, but
// the second has waited only 3.3 s and must still show. One more second makes 4.3 s, enough for
// its wait and its closing.
TEST_F(ShellScene, ASecondMessageReplacesTheFirstAndRestartsItsWait) {
  gm->ShowMessage("first");
  host.RunSeconds(2);
  EXPECT_GT(blur(), 0.99f);
  gm->ShowMessage("second");
  EXPECT_EQ(gm->shownMessage(), "second");
  // Only one frame, because the blur was above 0.99 just before and a longer run would let it fade
  // in again unseen.
  host.Frame();
  EXPECT_LT(blur(), 0.35f) << "the blur fades in again from nothing";
  host.RunSeconds(3.3f);
  EXPECT_EQ(gm->shownMessage(), "second") << "the 3.5 s wait started over";
  host.RunSeconds(1.0f);
  EXPECT_EQ(gm->shownMessage(), "");
  EXPECT_FALSE(blurOn());
}

TEST_F(ShellScene, TheBlurStaysUnderTheLockedPanelsAndTheStoreWhenAMessageGoes) {
  // The openings are stored here and run one per pass, so each panel is tested alone under the
  // message.
  std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"CreationSlimeLockedPanel", [&] { gm->CreationSlimeLockedPanel->SetActive(true); }},
      {"DecorationLockedPanel", [&] { gm->DecorationLockedPanel->SetActive(true); }},
      {"SlimeLockedPanelCoin", [&] { gm->SlimeLockedPanelCoin->SetActive(true); }},
      {"SlimeLockedPanelGem", [&] { gm->SlimeLockedPanelGem->SetActive(true); }},
      {"StorePanel", [&] { gm->PanelStore(true); }},
  };
  for (auto& [name, open] : cases) {
    // The blur is on before the message, so the checks below tell whether the message took it away
    // when it went.
    gm->SetUIBlur(true);
    open();
    gm->ShowMessage("Not enough coins");
    // 4.5 s covers the message's 3.5 s wait and its closing.
    host.RunSeconds(4.5f);
    EXPECT_EQ(gm->shownMessage(), "") << name;
    EXPECT_TRUE(blurOn()) << name;
    EXPECT_GT(blur(), 0.99f) << name;
    // Everything but the list is closed, so the next case cannot keep its blur because of this
    // one's panel.
    for (GameObject* p : gm->Panels())
      if (p != gm->SlimeSelectorPanel.get()) p->SetActive(false);
  }
  // The opposite case: with those panels closed the same wait must end with the blur off. Without
  // it, a blur that never went off would pass the loop.
  gm->ShowMessage("Nothing under it");
  host.RunSeconds(4.5f);
  EXPECT_FALSE(blurOn());
}

TEST_F(ShellScene, ALockedSlimeSendsThePlayerWhereItsCurrencyComesFrom) {
  // Coins: the store over the panel. Gems: the gift panel in its place.
  gm->SlimeLockedPanelCoin->SetActive(true);
  // The handler is invoked directly, so this checks what the button is wired to, not whether a
  // finger can reach it.
  Utilities::FindRootedObject(gm->SlimeLockedPanelCoin.get(), "SlimeLockedPanelCoinStoreButton")
      ->GetComponent<Button>()
      ->onClick.Invoke();
  host.RunSeconds(0.5f);
  EXPECT_TRUE(Shows(gm->StorePanel));
  EXPECT_TRUE(Shows(gm->SlimeLockedPanelCoin));
  // Clears the coin case away, so that neither the store nor the coin panel is left open for the
  // gem case.
  for (GameObject* p : gm->Panels())
    if (p != gm->SlimeSelectorPanel.get()) p->SetActive(false);
  gm->SlimeLockedPanelGem->SetActive(true);
  EXPECT_EQ(Utilities::FindRootedObject(gm->SlimeLockedPanelGem.get(), "SlimeLockedPanelGemStoreButton"), nullptr)
      << "the store sells no gems";
  Utilities::FindRootedObject(gm->SlimeLockedPanelGem.get(), "SlimeLockedPanelGemGiftButton")
      ->GetComponent<Button>()
      ->onClick.Invoke();
  host.RunSeconds(0.5f);
  EXPECT_TRUE(Shows(gm->GiftPanel));
  EXPECT_FALSE(Shows(gm->SlimeLockedPanelGem)) << "it would lie over the gifts";
}

// Opening and closing act on the renderer after a delay, so a step left over from an earlier call
// could undo a later one. Each pair below is called without a frame between, and the last call
// must win.
TEST_F(ShellScene, TheSlimeRendererFollowsTheLastOfQuickOpensAndCloses) {
  MeshRenderer* r = gm->slimePhysicsRenderer.get();
  ASSERT_NE(r, nullptr);
  gm->OpenSlimeSelectorPanel();
  host.RunSeconds(0.2f);
  EXPECT_FALSE(r->enabled()) << "hidden behind the list";
  // Close then open: the close must not bring the slime back behind the open list.
  gm->CloseSlimeSelectorPanel();
  gm->OpenSlimeSelectorPanel();
  host.RunSeconds(0.2f);
  EXPECT_FALSE(r->enabled());
  // The same pair in the other order: now the open must not hide the slime once the list is
  // closing.
  gm->OpenSlimeSelectorPanel();
  gm->CloseSlimeSelectorPanel();
  host.RunSeconds(0.2f);
  EXPECT_TRUE(r->enabled());
  // Reopened while its close is pending: the list stays, and so does the hidden slime.
  host.RunSeconds(0.3f);
  // This comes 0.5 s after the last close. The full second that follows gives any leftover step of
  // that close time to run, and it must neither hide the list nor show the slime.
  gm->OpenSlimeSelectorPanel();
  host.RunSeconds(1);
  EXPECT_TRUE(Shows(gm->SlimeSelectorPanel));
  EXPECT_FALSE(r->enabled());
}

TEST_F(ShellScene, WalletLabelsShowAChangeWithinTenFramesAndOnlyOnEveryTenth) {
  gm->CloseSlimeSelectorPanel_NoAnim();
  while (Time::frameCount() % 10 != 1) host.Frame();
  // The frame number now ends in 1, as far as possible from the next refresh. From frame 31, for
  // example, the labels stay old through 39 and change at 40, after nine calls of Frame(). Seven
  // digits would show any digit grouping.
  gm->wallet.SetCoins(1234567);
  gm->wallet.SetGems(89);
  int frames = 0;
  // The limit of 20 ends the loop if the label never changes; the check after it then fails.
  while (gm->Coins_Text_Main->text != "1234567" && frames < 20) {
    // The body runs only while the label is still old, so a frame number divisible by ten here
    // means that its refresh was missed.
    EXPECT_NE(Time::frameCount() % 10, 0) << "a tenth frame would have shown it";
    host.Frame();
    ++frames;
  }
  EXPECT_LE(frames, 10);
  EXPECT_EQ(Time::frameCount() % 10, 0);
  EXPECT_EQ(gm->Coins_Text_Main_H->text, "1234567") << "no digit grouping";
  EXPECT_EQ(gm->Gems_Text_Main->text, "89");
  EXPECT_EQ(gm->Gems_Text_Main_H->text, "89");
}

TEST_F(ShellScene, TheGiftPanelOpensEveryGateOnAFirstVisitAndClosesThemOnceUsed) {
  // The time gates as they are: nothing stored is 23 hours; a moment stored now is 0.
  GameManager::CheckTimeDifference = [](const std::string& key) {
    return TimeDifference::CheckTimeDifference_NoDefaultSave(key);
  };
  using Utilities::FindRootedObject;
  // The same panel object is closed and opened again below, so this pointer and the lookups under
  // it hold for both visits.
  GameObject* gift = gm->GiftPanel.get();
  gm->CloseSlimeSelectorPanel_NoAnim();
  gm->PanelGift(true);
  // One frame is enough: the gates are set as the panel opens, not when its animation ends.
  host.Frame();
  ASSERT_TRUE(Shows(gm->GiftPanel));
  EXPECT_TRUE(FindRootedObject(gift, "SpinButton")->activeSelf());
  EXPECT_FALSE(FindRootedObject(gift, "ComeBackText")->activeSelf());
  EXPECT_FALSE(FindRootedObject(gift, "WaitText")->activeSelf());
  EXPECT_TRUE(FindRootedObject(gift, "FreeCoinsGiftButton")->GetComponent<Button>()->interactable);
  for (auto& b : gm->TopLeftUIButtonsGeneral) EXPECT_FALSE(b->activeSelf());

  gm->PanelGift(false);
  // 0.7 s covers the closing animation; the panel must be inactive and the top buttons back by
  // then.
  host.RunSeconds(0.7f);
  EXPECT_FALSE(Shows(gm->GiftPanel));
  for (auto& b : gm->TopLeftUIButtonsGeneral) EXPECT_TRUE(b->activeSelf());
  // The gift and the spin are used: both gates are shut at the next opening.
  TimeDifference::SaveCurrentTime("WheelTimeDifference");
  TimeDifference::SaveCurrentTime("DailyGiftTimeDifference");

  // The gates are judged again at this opening. The stored moments now give a difference of 0
  // hours, where the first visit had 23.
  gm->PanelGift(true);
  host.Frame();
  EXPECT_FALSE(FindRootedObject(gift, "SpinButton")->activeSelf());
  EXPECT_TRUE(FindRootedObject(gift, "ComeBackText")->activeSelf());
  EXPECT_TRUE(FindRootedObject(gift, "WaitText")->activeSelf());
  EXPECT_FALSE(FindRootedObject(gift, "FreeGemsGiftButton")->GetComponent<Button>()->interactable);
}

TEST_F(ShellScene, APanelTappedOpenWhileItClosesOpensFullyAndStays) {
  gm->CloseSlimeSelectorPanel_NoAnim();
  GameObject* settings = gm->SettingsMainPanel.get();
  auto* anim = settings->GetComponent<Animator>();
  gm->PanelSettingsMain(true);
  // The close starts 0.1 s into the opening, and the reopening comes 0.3 s into the close, so both
  // moves are interrupted midway.
  host.RunSeconds(0.1f);
  gm->PanelSettingsMain(false);
  host.RunSeconds(0.3f);
  gm->PanelSettingsMain(true);
  // Long enough for the interrupted close to have switched the panel off, if it were still going
  // to.
  host.RunSeconds(1.2f);
  EXPECT_TRUE(settings->activeInHierarchy());
  // The state and the scale are both checked, because a panel can be active and still be stuck
  // part of the way through its growth.
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_FLOAT_EQ(settings->transform()->Find("Frame")->localScale.x, 1);

  // The store the same way, and opening another panel closes the first: one at a time.
  gm->PanelStore(true);
  host.RunSeconds(0.1f);
  gm->PanelStore(false);
  host.RunSeconds(0.2f);
  gm->PanelStore(true);
  host.RunSeconds(1.2f);
  EXPECT_TRUE(Shows(gm->StorePanel));
  // The settings were left open when the store was first opened, so it is the store's opening that
  // closed them.
  EXPECT_FALSE(Shows(gm->SettingsMainPanel));
}

TEST_F(ShellScene, TheVideoPackGrantsItsCoinsWithAdvertsOffAndTheDeveloperTogglesSaySo) {
  gm->onSetShowAds(false);  // no video: the reward comes one frame and 0.05 s later
  gm->StoreManager->Buy_pack1_FreeWithVideoAd();
  // Nothing is paid within the call itself; the reward waits even when no video plays.
  EXPECT_EQ(gm->wallet.CoinsCount(), 1500);
  host.RunFrames(6);
  // 1500 and the pack's 500. The store is checked as well as the wallet, since a reward held only
  // in memory would be lost on leaving.
  EXPECT_EQ(gm->wallet.CoinsCount(), 2000);
  EXPECT_EQ(Settings::GetInt("Coins"), 2000);
  EXPECT_EQ(gm->shownMessage(), "You've been awarded 500 coins!");
  gm->onDevTestUnlockAllSlimes(true);
  EXPECT_TRUE(gm->AllSlimesUnlockedForTesting);
  EXPECT_EQ(gm->shownMessage(), "God Mode On! :)");
  gm->onDevTestUnlockAllSlimes(false);
  EXPECT_EQ(gm->shownMessage(), "Back to normal :(");
  // Called a second time only to read its message, which the reward's message replaced the first
  // time.
  gm->onSetShowAds(false);
  EXPECT_EQ(gm->shownMessage(), "Ads disabled! No interstitials, direct rewards in rewarded videos :)");
}

TEST_F(ShellScene, AVideoForACreationBaseOrDecorationGrantsItsUnlockThroughTheAdvertController) {
  gm->onSetShowAds(false);  // the reward comes one frame and 0.05 s later
  // The controller holds the script under another type, and the links are reached through
  // UnlockListManager. The cast gives null if some other script is wired here, and the assertion
  // stops the test.
  auto* list = dynamic_cast<UnlockListManager*>(gm->CreationSlimesMainScript.get());
  ASSERT_TRUE(list);
  // This is the callback that the list itself calls, so the path from the list to the advert
  // controller is tested without its panels.
  auto& video = list->links.ShowRewardedVideo;
  ASSERT_TRUE(video);
  for (int purpose : {5, 6}) {
    int granted = 0;
    video(purpose, "Jelly", [&] { ++granted; });
    // The grant must not come inside the call, but later, with the frames below.
    EXPECT_EQ(granted, 0);
    host.RunFrames(6);
    EXPECT_EQ(granted, 1) << purpose;
    // Six more frames would show a reward that is granted twice.
    host.RunFrames(6);
    EXPECT_EQ(granted, 1) << purpose;
  }
  // The callback is the whole reward: these videos add no coins to the wallet.
  EXPECT_EQ(gm->wallet.CoinsCount(), 1500);
}

TEST_F(ShellScene, LeavingThePainterBeforeThePictureGivesThePlayScreenItsButtonsBack) {
  gm->CloseSlimeSelectorPanel();
  host.RunSeconds(0.5f);
  gm->OpenSlimePainterPanel();
  host.RunSeconds(0.3f);
  // The button is inactive at this point and is still found, so the lookup reaches hidden objects
  // too. The pointer is kept to watch it come back.
  GameObject* list = Utilities::FindRootedObject(gm->MainCanvas.get(), "OpenSlimeSelectorButton");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->activeInHierarchy()) << "the play buttons step aside while painting";
  Utilities::FindRootedObject(gm->SlimePainterPanel.get(), "SlimePainterPanelClose")
      ->GetComponent<Button>()
      ->onClick.Invoke();
  // 0.8 s lets the painter close before the play screen is checked.
  host.RunSeconds(0.8f);
  EXPECT_FALSE(Shows(gm->SlimePainterPanel));
  EXPECT_TRUE(list->activeInHierarchy());
  for (const Ref<GameObject>& b : gm->TopLeftUIButtonsGeneral) EXPECT_TRUE(Shows(b)) << b->name;
  EXPECT_FALSE(Shows(gm->HeaderCoin)) << "the wallet is at the bottom again, clear of the top buttons";
  EXPECT_TRUE(Shows(gm->BottomCoinl));
}

TEST_F(ShellScene, TheMessageBoxFitsItsTextAndItsOkClosesIt) {
  DataFolders::SetPackaged(PackagedAssetsDir());  // the text is measured in the interface's font
  Font::SetDefault(Font::Load("Fonts/Comfortaa-Regular.ttf"));
  ASSERT_NE(Font::Default(), nullptr);
  GameObject* frame = Utilities::FindRootedObject(gm->GenericDialogBox.get(), "Frame");
  ASSERT_NE(frame, nullptr);
  // Shows a text and returns the frame's size one frame later, when the box has been fitted to it.
  // The second call replaces the first message without waiting for it to close.
  auto shown = [&](const std::string& text) {
    gm->ShowMessage(text);
    host.Frame();
    return RectOf(frame)->sizeDelta;
  };
  const Vector2 small = shown("Saved!");
  const Vector2 big = shown("Not enough gems! Spin the wheel and claim the daily gift to get more of them.");
  const float lockedPanel = RectOf(Utilities::FindRootedObject(gm->SlimeLockedPanelCoin.get(), "Frame"))->sizeDelta.x;
  EXPECT_LT(small.x, big.x);
  EXPECT_LT(small.y, big.y) << "a longer text takes more lines";
  EXPECT_LT(big.x, lockedPanel) << "never wider than the panel it shows over";
  Text* t = gm->GenericDialogMessage.get();
  // The long message is still shown. At the width its label was given, the text needs no more
  // height than the label has, so no line runs out of the box.
  EXPECT_LE(t->preferredHeight(RectOf(t->gameObject())->sizeDelta.x), RectOf(t->gameObject())->sizeDelta.y);
  Utilities::FindRootedObject(gm->GenericDialogBox.get(), "GenericDialogOkButton")
      ->GetComponent<Button>()
      ->onClick.Invoke();
  // Far shorter than the message's own wait, so only the button can have closed it.
  host.RunSeconds(0.7f);
  EXPECT_EQ(gm->shownMessage(), "") << "closed well before its 3.5 s";
  // The default font is global, so it is cleared again for the tests that follow.
  Font::SetDefault(nullptr);
}

TEST_F(ShellScene, ThePropertiesBoxLeavesTheSlimeSharpAndHoldsTheHelpFingerBack) {
  gm->CloseSlimeSelectorPanel();
  host.RunSeconds(0.8f);
  // The helper must be showing first, or its absence while the box is open would prove nothing.
  ASSERT_TRUE(Shows(gm->HelperItems));
  gm->PanelSlimePropertiesBox(true);
  host.RunSeconds(0.5f);
  EXPECT_TRUE(Shows(gm->SlimePropertiesLiveChangeBox));
  EXPECT_FALSE(blurOn()) << "the box tunes the slime it would blur";
  EXPECT_FALSE(Shows(gm->HelperItems)) << "its hint would run across the box";
  gm->PanelSlimePropertiesBox(false);
  host.Frame();
  EXPECT_TRUE(Shows(gm->HelperItems));
}

TEST_F(ShellScene, SwitchingTheGraphicsBringsThePlayerBackToTheSettings) {
  // The level is static and survives the reload, so it is kept here and put back at the end.
  const GraphicsLevel before = SlimePhysics::Graphics_Level;
  gm->CloseSlimeSelectorPanel();
  host.RunSeconds(0.8f);
  gm->PanelSettingsMain(true);
  host.RunSeconds(0.5f);
  // Picks the button for the other level, since pressing the current one would change nothing: at
  // High it is the low-graphics button, otherwise the high one.
  GameObject* button =
      SlimePhysics::Graphics_Level == GraphicsLevel::High ? gm->LowGraphicsButton.get() : gm->HighGraphicsButton.get();
  ASSERT_NE(button, nullptr);
  // Pressed inside a frame, as a finger would: the scene reloads at the frame's end.
  bool pressed = false;
  // The hook runs in the Input phase of every frame, but the press must happen once. exchange
  // returns false the first time and true afterwards, so the button is not touched again after the
  // reload has replaced it.
  Engine::AddHook(FramePhase::Input, [&] {
    if (!std::exchange(pressed, true)) button->GetComponent<Button>()->onClick.Invoke();
  });
  host.RunSeconds(1.0f);
  // gm belonged to the scene that was replaced, so the checks use the new controller.
  GameManager* reloaded = GameManager::Instance;
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(SlimePhysics::Graphics_Level, before);
  EXPECT_TRUE(Shows(reloaded->SettingsMainPanel)) << "the player was in the settings";
  EXPECT_FALSE(Shows(reloaded->SlimeSelectorPanel)) << "not dropped back on the slime list";
  SlimePhysics::Graphics_Level = before;
}

TEST_F(ShellScene, EachReminderOffersASpawnBoostThatItsVideoStartsWithItsCountdownShowing) {
  gm->onSetShowAds(false);           // videos pay at once
  gm->BoostOfferAskWaitPeriod = 10;  // shorter than a minute and half a minute, to keep the test quick
  gm->SpawnBoosterOfferPeriod = 5;
  // The search includes the root itself: the boost button is found below with itself as the root.
  auto press = [](GameObject* root, const char* name) {
    Utilities::FindRootedObject(root, name)->GetComponent<Button>()->onClick.Invoke();
  };
  gm->CloseSlimeSelectorPanel_NoAnim();
  host.Frame();
  EXPECT_TRUE(Shows(gm->DoubleOfferMainButton)) << "the coin-gain offer waits on its button in play";
  EXPECT_FALSE(Shows(gm->BoostOfferMainButton));
  // One second past the shortened wait of 10 s, so the reminder has come but its offer can still
  // be claimed.
  host.RunSeconds(11);
  ASSERT_TRUE(Shows(gm->BoostOfferMainButton)) << "the reminder offers a boost";
  EXPECT_TRUE(Shows(gm->CoinIconBtnObj));
  EXPECT_LT(gm->BoostOfferClaimTimeLeftCircularFiller->fillAmount, 1) << "its claim indicator empties";
  press(gm->BoostOfferMainButton.get(), "BoostOfferMainButton");
  host.RunSeconds(0.5f);
  EXPECT_TRUE(Shows(gm->BoostOfferPanel));
  EXPECT_TRUE(Shows(gm->boostPanelCoinElements));
  EXPECT_FALSE(Shows(gm->boostPanelGemElements));
  press(gm->BoostOfferPanel.get(), "BoostOfferClaimButton");
  // Time for the reward to arrive and the panel to close.
  host.RunSeconds(1.2f);
  EXPECT_TRUE(gm->BoostOfferEnabled);
  EXPECT_FALSE(Shows(gm->BoostOfferPanel));
  // The button is the running boost's countdown now, not to be pressed.
  ASSERT_TRUE(Shows(gm->BoostOfferMainButton));
  EXPECT_FALSE(gm->BoostOfferMainButton->GetComponent<Button>()->interactable);
  EXPECT_FALSE(Shows(gm->DoubleOfferMainButton));
  // The filler that showed the time left to claim now shows the boost. At most 1.2 of its 5 s have
  // gone, so about 0.76 or more should be left; 0.6 leaves some room.
  const float fill = gm->BoostOfferClaimTimeLeftCircularFiller->fillAmount;
  EXPECT_GT(fill, 0.6f);
  EXPECT_LT(fill, 1);
  // With the 1.2 s before, this passes the boost's 5 s but not the next reminder's 10 s.
  host.RunSeconds(6);
  EXPECT_FALSE(gm->BoostOfferEnabled);
  EXPECT_FALSE(Shows(gm->BoostOfferMainButton));
  EXPECT_TRUE(Shows(gm->DoubleOfferMainButton)) << "back when the boost is over";
  // The next reminder offers gems.
  host.RunSeconds(11);
  // The first offer was for coins, so this one shows that the kind alternates.
  EXPECT_TRUE(Shows(gm->BoostOfferMainButton));
  EXPECT_TRUE(Shows(gm->GemIconBtnObj));
}

TEST_F(ShellScene, LosingFocusSavesTheSettingsStore) {
  Settings::SetInt("Music", 1);
  // Load() reads the store back from its file, so the value is still there afterwards only if
  // losing the focus wrote it.
  Engine::SendApplicationFocus(false);
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Music"), 1);
}

}  // namespace
}  // namespace gx::test
