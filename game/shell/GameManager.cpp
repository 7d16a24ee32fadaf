/*
 * Runs the main scene's shell: start-up, wallet labels, the message dialog, and the opening and
 * closing of panels. Awake publishes the instance and fills the shared hooks, Start runs the
 * staged start-up, and OnDestroy takes both back. A panel that closes with a motion stays active
 * while it plays; ScheduleClose keeps the delayed switch-off per panel in pendingClose_, and
 * Reopen or CancelClose must stop it before the panel is shown again. Routines of one kind share a
 * handle, so a new message or renderer switch replaces the one still waiting. Links to the scene
 * may be empty and are tested before use.
 */
#include "game/shell/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/services/AppQuit.h"
#include "engine/services/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GraphicsButtons.h"
#include "game/shell/RateGame.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/StorePanel.h"
#include "game/shell/UIBlurEffect.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

GameManager* GameManager::Instance = nullptr;

// Collects the animators the panel methods play, loads the wallet and copies the two addresses.
// The copies are taken once, so GameConfig must be loaded before this; a later load does not reach
// them.
void GameManager::Awake() {
  if (SlimeSelectorPanel) SlimeSelectorPanel->SetActive(true);
  Time::SetTargetFrameRate(60);
  Instance = this;
  if (MeshRenderer* quad = BowlPointLight_QuadRenderer.get()) {
    quad->material();  // the renderer's own copy, so animating it leaves the shared one alone
    // Read after material() has made the renderer's own copy, so this is that copy and not the
    // shared one.
    BowlLightMat = quad->sharedMaterial();
  }
  if (SlimePhysics* s = slimePhysics.get()) slimePhysicsRenderer = s->gameObject()->GetComponent<MeshRenderer>();
  if (SlimeSelectorPanel) SlimeSelectorPanelAnim = SlimeSelectorPanel->GetComponent<Animator>();
  // The painter's animator sits on the panel's first child, not on the panel, hence the test for a
  // child.
  if (SlimePainterPanel && SlimePainterPanel->transform()->childCount() > 0)
    SlimePainterPanelAnim = SlimePainterPanel->transform()->GetChild(0)->gameObject()->GetComponent<Animator>();
  if (GiftPanel) GiftPanelAnim = GiftPanel->GetComponent<Animator>();
  wallet.Load(firstTimeCoins, firstTimeGems);
  PrivacyPolicyURL = GameConfig::values().PrivacyPolicyURL;
  GameStoreURL = GameConfig::values().GameStoreURL;
  // What the rating prompt and the scroll-to-top list ask of the controller.
  ShellHooks::Calls& hooks = ShellHooks::calls();
  // These calls capture this controller, which is why OnDestroy has to clear them.
  hooks.SetUIBlur = [this](bool on) { SetUIBlur(on); };
  hooks.testingWithoutOffers = [this] { return NoCollectablesOrOffersDuringTesting; };
  hooks.ShowHeaderCoinBar = [this](bool header) { ShowHeaderBar(header); };
  // The banner calls are the advert controller's (it fills them in when it is created).
}

void GameManager::RemapRefs(CloneMap& map) { RemapLinks(*this, map); }
std::vector<std::string> GameManager::UnwiredLinks() { return gx::UnwiredLinks(*this); }

namespace {
constexpr const char* kSharedDataFolder =
    "Gloopix is already open in another window. This window does not save anything.";
}  // namespace

bool GameManager::SaveGame() { return wallet.Save(); }

void GameManager::Start() { StartRoutine(StartSequence()); }

Routine GameManager::StartSequence() {
  Init();
  // When the graphics buttons have asked for a return to the settings, the selector goes at once,
  // without its motion, and the settings panel opens in its place.
  if (GraphicsButtons::TakeReturnToSettings()) {
    CloseSlimeSelectorPanel_NoAnim();
    PanelSettingsMain(true);
  }
  co_await WaitForSeconds{3};
  CheckSettingsGraphicsButton();
}

// The unlock hook is filled in by another subsystem and may be empty. The warning about a shared
// data folder comes last and goes through the ordinary message dialog.
void GameManager::Init() {
  if (rateGame) rateGame->Init();
  if (InitializeUnlockLists) InitializeUnlockLists();
  if (DataFolders::IsShared()) ShowMessage(kSharedDataFolder);
}

void GameManager::Update() {
  // At 60 frames a second this runs six times a second, so a label can trail a wallet change by up
  // to ten frames.
  if (Time::frameCount() % 10 == 0) {
    UpdateWalletLabels();
    if (auto& native = ShellHooks::calls().SetupNativeAd) native();
  }
}

void GameManager::UpdateWalletLabels() {
  const std::string coins = std::to_string(wallet.CoinsCount()), gems = std::to_string(wallet.GemsCount());
  for (Text* t : {Coins_Text_Main.get(), Coins_Text_Main_H.get()})
    if (t) t->text = coins;
  for (Text* t : {Gems_Text_Main.get(), Gems_Text_Main_H.get()})
    if (t) t->text = gems;
}

void GameManager::OnDestroy() {
  // If a newer controller has already taken over Instance, the old one leaves it and the hooks
  // alone; clearing them would cut off the new scene.
  if (Instance != this) return;
  Instance = nullptr;
  // Empties all the hooks, those filled in by others included, since some hold a pointer to this
  // controller.
  ShellHooks::calls() = {};
}

// A mobile system may end an app in the background without a quit call, so the settings are stored
// as soon as focus is lost.
void GameManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Settings::Save();
}

void GameManager::OnApplicationQuit() { Settings::Save(); }

// Messages and blur

void GameManager::ShowMessage(const std::string& message) {
  // Without this the earlier message's timer would go on and close the new message too soon.
  StopRoutine(GenericDialogCR);
  GenericDialogCR = StartRoutine(GenericDialog(message));
}

// Shows the box, waits for OK or 3.5 seconds, then gives the closing motion half a second before
// switching the box off. The text is taken by value because the routine outlives the caller's
// string. The box is looked up again after each wait, since it may have gone meanwhile.
Routine GameManager::GenericDialog(std::string message) {
  SetUIBlur(true);
  if (GameObject* box = GenericDialogBox.get()) {
    Animator* anim = box->GetComponent<Animator>();
    // A box still showing, perhaps halfway through closing, is turned back to its opening; one
    // that is off starts afresh when switched on.
    if (box->activeSelf()) Reopen(box, anim, "Close", "Open");
    box->SetActive(true);
  }
  if (Text* t = GenericDialogMessage.get()) t->text = message;
  // Cleared for each message, so an OK given to the previous one does not dismiss this one at
  // once.
  messageDismissed_ = false;
  const double until = Time::time() + 3.5;
  co_await WaitUntil{[this, until] { return messageDismissed_ || Time::time() >= until; }};
  // A locked panel or the store under the message still needs the blur.
  if (!IsBlurKeepingPanelShown(true)) SetUIBlur(false);
  if (GameObject* box = GenericDialogBox.get())
    if (Animator* anim = box->GetComponent<Animator>()) anim->SetTrigger("Close");
  co_await WaitForSeconds{0.5f};
  if (GameObject* box = GenericDialogBox.get()) {
    if (Animator* anim = box->GetComponent<Animator>()) anim->ResetTrigger("Close");
    box->SetActive(false);
  }
}

std::string GameManager::shownMessage() const {
  GameObject* box = GenericDialogBox.get();
  return box && box->activeInHierarchy() && GenericDialogMessage ? GenericDialogMessage->text : std::string();
}

// Unwired panels are left out, so the result holds no null pointers.
std::vector<GameObject*> GameManager::Panels() const {
  std::vector<GameObject*> out;
  for (const Ref<GameObject>* p :
       {&SlimePropertiesLiveChangeBox, &SlimeCreatorPanel, &SlimePainterPanel, &SlimeSelectorPanel, &SettingsMainPanel,
        &GiftPanel, &BoostOfferPanel, &DoubleOfferPanel, &ColorWheel, &PaintingBrushLiveChangeBox, &CreateHelpPanel,
        &SavePanel, &SlimeDeletePanel, &CreationSlimeLockedPanel, &DecorationLockedPanel, &SlimeLockedPanelCoin,
        &SlimeLockedPanelGem, &StorePanel, &GenericDialogBox})
    if (*p) out.push_back(p->get());
  if (RateGame* r = rateGame.get())
    for (GameObject* p : {r->mainStarsPanel.get(), r->badFeedbadPanel.get()})
      if (p) out.push_back(p);
  return out;
}

// PanelStore passes false while closing: the store is still active at that moment and would
// otherwise hold on to its own blur.
bool GameManager::IsBlurKeepingPanelShown(bool includeStore) const {
  for (GameObject* p : {CreationSlimeLockedPanel.get(), DecorationLockedPanel.get(), SlimeLockedPanelCoin.get(),
                        SlimeLockedPanelGem.get()})
    if (p && p->activeInHierarchy()) return true;
  return includeStore && StorePanel && StorePanel->activeInHierarchy();
}

void GameManager::SetUIBlur(bool enabling) { FadeUIBlur(*this, FadeBlurCR, BlurComponentCamera, enabling, 0.1f); }

// The latest request wins. Opening the selector asks for the slime to go off after 0.05 seconds;
// closing it sooner stops that request, and the slime stays on.
void GameManager::SetSlimeRenderer(bool enable, float delay) {
  StopRoutine(SlimePhysicsRendererCR);
  SlimePhysicsRendererCR = StartRoutine(SlimeRendererSwitch(enable, delay));
}

// With no delay the switch still waits for the next frame.
Routine GameManager::SlimeRendererSwitch(bool enable, float delay) {
  if (delay > 0)
    co_await WaitForSeconds{delay};
  else
    co_await NextFrame{};
  if (MeshRenderer* r = slimePhysicsRenderer.get()) r->SetEnabled(enable);
}

// The function is taken by value, so it lives as long as the waiting routine does.
Routine GameManager::AfterDelay(float seconds, std::function<void()> then) {
  co_await WaitForSeconds{seconds};
  then();
}

// Closing routines

Routine GameManager::ClosePanelWithAnimGeneric(Ref<GameObject> panel, bool resetTrigger) {
  // The caller has already set the "Close" trigger; this wait lets the motion play before the
  // panel goes off.
  co_await WaitForSeconds{0.8f};
  if (!panel) co_return;
  panel->SetActive(false);
  if (resetTrigger)
    if (Animator* a = panel->GetComponent<Animator>()) a->ResetTrigger("Close");
}

// Unlike the generic routine, this one sets the trigger itself, and resets it while the panel is
// still active.
Routine GameManager::ClosePanelWithAnimSpecific(Ref<GameObject> panel, Ref<Animator> animator, float delay) {
  if (animator) animator->SetTrigger("Close");
  co_await WaitForSeconds{delay};
  if (animator) animator->ResetTrigger("Close");
  if (panel) panel->SetActive(false);
}

namespace {
// A closing panel lets touches through to what is under it, so a tap during its close motion
// reaches the screen the player sees.
void CatchTouches(GameObject* panel, bool on) {
  if (!panel) return;
  CanvasGroup* g = panel->GetComponent<CanvasGroup>();
  // A group is added only to let touches through. When touches are to be caught again and there is
  // no group, nothing was blocking them and there is nothing to undo.
  if (!g && !on) g = panel->AddComponent<CanvasGroup>();
  if (g) g->blocksRaycasts = on;
}

// The restore sits in a scope guard and not after the wait, so it also runs when the routine's
// frame is destroyed before the close has finished.
Routine CloseThenRestore(Routine close, Ref<GameObject> panel) {
  auto restore = ScopeExit([panel] { CatchTouches(panel.get(), true); });
  co_await std::move(close);
}
}  // namespace

void GameManager::ScheduleClose(GameObject* panel, Routine close) {
  if (!panel) return;
  // Stopped before touches are let through: ending an earlier close can run its guard, which would
  // turn them on again. On a panel's first close the lookup adds an empty handle.
  StopRoutine(pendingClose_[panel]);
  CatchTouches(panel, false);
  pendingClose_[panel] = StartRoutine(CloseThenRestore(std::move(close), panel));
}

void GameManager::CancelClose(GameObject* panel) {
  auto it = pendingClose_.find(panel);
  if (it == pendingClose_.end()) return;
  StopRoutine(it->second);
  pendingClose_.erase(it);
}

// The trigger is the one that starts the closing motion, and openState names the opening state. A
// null animator leaves just the cancelling and the switching on, for callers that play their own
// motion.
void GameManager::Reopen(GameObject* panel, Animator* animator, const std::string& trigger,
                         const std::string& openState) {
  if (!panel) return;
  CancelClose(panel);
  // A panel switched on afresh starts its motion over by itself; one still showing (closing)
  // turns back to its opening.
  if (animator && animator->gameObject()->activeInHierarchy()) {
    // A closing trigger not yet consumed would close the panel again right after it opened. If the
    // opening state is already current it is left to run, so a second tap does not restart it.
    animator->ResetTrigger(trigger);
    if (!animator->GetCurrentAnimatorStateInfo(0).IsName(openState)) animator->Play(openState, 0, 0);
  }
  panel->SetActive(true);
}

// Switches off what carries the UIBox tag, without a motion, except the given objects. A null
// among the exceptions matches nothing, so callers can pass unwired panels.
void GameManager::SwitchOffUIBoxes(std::initializer_list<const GameObject*> except) {
  for (GameObject* go : GameObject::FindGameObjectsWithTag("UIBox")) {
    bool kept = false;
    for (const GameObject* e : except) kept = kept || e == go;
    if (kept) continue;
    // A switch-off left pending would fire later and could hide the box after it had been opened
    // again.
    CancelClose(go);
    go->SetActive(false);
  }
}

// Panels

void GameManager::ShowHeaderBar(bool header) {
  if (HeaderCoin) HeaderCoin->SetActive(header);
  if (BottomCoinl) BottomCoinl->SetActive(!header);
}

void GameManager::SetBannerShown(bool shown) {
  // Without an advert controller the calls are empty: there is no banner.
  auto& calls = ShellHooks::calls();
  // Binds to one of the two calls without copying it, then runs it if it is filled in.
  if (auto& call = shown ? calls.ShowBanner : calls.HideBanner) call();
}

void GameManager::OpenSlimeSelectorPanel() {
  Time::SetTargetFrameRate(60);
  SetSlimeRenderer(false, 0.05f);
  // No animator is passed: this cancels a pending close and shows the panel, and the opening
  // motion is played from its start below.
  Reopen(SlimeSelectorPanel.get(), nullptr, "", "");
  FullyHideAndStopBoostOfferButton();
  if (SlimeSelectorPanelAnim) SlimeSelectorPanelAnim->Play("SlimeSelectorOpen2", 0, 0);
  ShowHeaderBar(true);
  SetBannerShown(false);
}

// The slime is drawn again from the next frame, while the panel is still moving away. The panel
// itself goes off after 0.65 seconds unless it is reopened first.
void GameManager::CloseSlimeSelectorPanel() {
  SpawnOfferMainLoopInitiate();
  SetSlimeRenderer(true, 0);
  if (SlimeSelectorPanelAnim) SlimeSelectorPanelAnim->Play("SlimeSelectorClose2", 0, 0);
  Ref<GameObject> panel = SlimeSelectorPanel;
  ScheduleClose(panel.get(), AfterDelay(0.65f, [panel] {
                  if (panel) panel->SetActive(false);
                }));
}

void GameManager::CloseSlimeSelectorPanel_NoAnim() {
  SetSlimeRenderer(true, 0);
  // A close with a motion may be under way; its delayed switch-off is dropped because the panel
  // goes off right here.
  CancelClose(SlimeSelectorPanel.get());
  if (SlimeSelectorPanel) SlimeSelectorPanel->SetActive(false);
  SpawnOfferMainLoopInitiate();
}

// The painter and the selector are closed first, each with its own motion. Entering creation is
// left to the StartSlimeCreation hook; without it only the bars change.
void GameManager::OpenSlimeCreatorPanel() {
  if (SlimePainterPanel && SlimePainterPanel->activeInHierarchy()) CloseSlimePainterPanel();
  if (SlimeSelectorPanel && SlimeSelectorPanel->activeInHierarchy()) CloseSlimeSelectorPanel();
  ShowHeaderBar(true);
  SetBannerShown(false);
  if (StartSlimeCreation) StartSlimeCreation();
}

void GameManager::CloseSlimeCreatorPanel() {
  Log::Info("CloseSlimeCreatorPanel");
  SetBannerShown(true);
}

void GameManager::OpenSlimePainterPanel() {
  if (SlimeSelectorPanel && SlimeSelectorPanel->activeInHierarchy()) CloseSlimeSelectorPanel();
  FullyHideDoubleCoinOffer();
  FullyHideAndStopBoostOfferButton();
  Reopen(SlimePainterPanel.get(), SlimePainterPanelAnim.get(), "Close", "Open");
  if (PainterReset) PainterReset();
  ShowHeaderBar(true);
  SetBannerShown(false);
}

void GameManager::CloseSlimePainterPanel() {
  // The tools stop at once and not when the panel goes off, so no painting goes on during the
  // closing motion.
  if (PainterStop) PainterStop();
  if (SlimePainterPanelAnim) SlimePainterPanelAnim->SetTrigger("Close");
  SpawnOfferMainLoopInitiate();
  Ref<GameObject> panel = SlimePainterPanel;
  Ref<Animator> anim = SlimePainterPanelAnim;
  ScheduleClose(panel.get(), AfterDelay(0.65f, [panel, anim] {
                  if (anim) anim->ResetTrigger("Close");
                  if (panel) panel->SetActive(false);
                }));
}

void GameManager::PanelColorWheel(bool show) {
  // Comes before the wheel is switched on, or a wheel tagged UIBox would be hidden again.
  SwitchOffUIBoxes({});
  if (ColorWheel) ColorWheel->SetActive(show);
  SetUIBlur(show);
}

void GameManager::PanelSlimePropertiesBox(bool show) {
  SetUIBlur(false);  // the box tunes the slime: it stays in sight, sharp
  // The help finger's hint would run across the box: it waits until the box closes.
  if (GameObject* helper = HelperItems.get()) {
    // Remembers that this box hid the helper, so closing the box brings it back only in that case.
    // A helper that was already hidden stays hidden.
    if (show && helper->activeSelf()) {
      helper->SetActive(false);
      helperHeldByBox_ = true;
    } else if (!show && helperHeldByBox_) {
      helper->SetActive(true);
      helperHeldByBox_ = false;
    }
  }
  // The painter panel is spared, so the slime can be tuned without leaving painting.
  SwitchOffUIBoxes({SlimePainterPanel.get()});
  if (SlimePropertiesLiveChangeBox) SlimePropertiesLiveChangeBox->SetActive(show);
}

void GameManager::PanelBrushPropertiesBox(bool show) {
  SetUIBlur(show);
  if (PaintingBrushLiveChangeBox) PaintingBrushLiveChangeBox->SetActive(show);
}

void GameManager::PanelSettingsMain(bool show) {
  GameObject* panel = SettingsMainPanel.get();
  // The settings panel is spared even when closing, because it has to stay active for its motion
  // to show; the selector remains underneath.
  SwitchOffUIBoxes({SlimeSelectorPanel.get(), panel});
  if (!panel) return;
  Animator* anim = panel->GetComponent<Animator>();
  if (show) {
    Reopen(panel, anim, "Close", "Open");
    SetBannerShown(false);
  } else if (panel->activeSelf()) {
    if (anim) anim->SetTrigger("Close");
    ScheduleClose(panel, ClosePanelWithAnimGeneric(SettingsMainPanel, true));
  }
}

void GameManager::PanelStore(bool open) {
  GameObject* panel = StorePanel.get();
  if (open) {
    SetUIBlur(true);
    SwitchOffUIBoxes({SlimeSelectorPanel.get()});
    if (!panel) return;
    CancelClose(panel);
    // The trigger is reset only while the panel is active, before the switch off and on below.
    if (Animator* a = panel->GetComponent<Animator>(); a && panel->activeInHierarchy()) a->ResetTrigger("Close");
    // Off and on again, so that the opening motion starts over.
    panel->SetActive(false);
    panel->SetActive(true);
  } else {
    if (!IsBlurKeepingPanelShown(false)) SetUIBlur(false);
    if (!panel || !panel->activeSelf()) return;
    if (Animator* a = panel->GetComponent<Animator>()) a->SetTrigger("Close");
    ScheduleClose(panel, ClosePanelWithAnimGeneric(StorePanel, false));
  }
}

void GameManager::PanelBoosterOffer(bool show) {
  SetUIBlur(show);
  // The offer's button goes away both when the panel opens and when it closes.
  if (BoostOfferMainButton) BoostOfferMainButton->SetActive(false);
  GameObject* panel = BoostOfferPanel.get();
  SwitchOffUIBoxes({});
  if (!panel) return;
  Animator* anim = panel->GetComponent<Animator>();
  if (show) {
    Reopen(panel, anim, "Close", "Open");
  } else if (panel->activeSelf()) {
    ScheduleClose(panel, ClosePanelWithAnimSpecific(BoostOfferPanel, anim, 0.6f));
  }
}

void GameManager::PanelDoubleOffer(bool) {}

void GameManager::SetTopLeftUIButtons(bool active) {
  for (auto& b : TopLeftUIButtonsGeneral)
    if (b) b->SetActive(active);
}

// Shell actions

void GameManager::ExitGame() {
  // Stored before the quit is requested, so the save does not depend on the quit callback.
  Settings::Save();
  Application::Quit();
}

// The setting may name a page packaged with the game, which opens from there; anything else is
// opened as an address.
void GameManager::VisitPrivacyURL() {
  if (Application::IsPackagedPageName(PrivacyPolicyURL))
    Application::OpenPackagedPage(PrivacyPolicyURL);
  else
    Application::OpenURL(PrivacyPolicyURL);
}

void GameManager::onDevTestUnlockAllSlimes(bool enabled) {
  // Set before the lists are rebuilt, so that code run by the two hooks sees the new state.
  AllSlimesUnlockedForTesting = enabled;
  // Every lock shows (or hides) again at once; the stored unlock state stays as it is.
  if (RebuildSlimeList) RebuildSlimeList();
  if (RecheckUnlockLists) RecheckUnlockLists();
  ShowMessage(enabled ? "God Mode On! :)" : "Back to normal :(");
}

void GameManager::OnSaveNameCommitted(const std::string& name) {
  if (!DeveloperToolsShown()) return;
  if (OnFilenameInputEndEdit) OnFilenameInputEndEdit(name);
}

// The name is handed over first, so that it is in place when OnSave runs. While the developer
// tools are hidden nothing is saved, just a warning logged.
void GameManager::OnSavePanelSave(const std::string& name) {
  if (!DeveloperToolsShown()) {
    Log::Warning("The developer save works only while the developer tools show");
    return;
  }
  if (OnFilenameInputEndEdit) OnFilenameInputEndEdit(name);
  if (OnSave) OnSave();
}

void GameManager::onSetShowAds(bool enabled) {
  // Without an advert controller the call is empty; the message appears all the same.
  if (auto& set = ShellHooks::calls().SetShowAds) set(enabled);
  ShowMessage(enabled ? "Back to ads :(" : "Ads disabled! No interstitials, direct rewards in rewarded videos :)");
}

void GameManager::CheckSettingsGraphicsButton() {
  GraphicsButtons::CheckSettingsGraphicsButton(LowGraphicsButton.get(), HighGraphicsButton.get());
}

}  // namespace gx
