/*
 * Takes the player from the start-up scene to the main one while push and adverts are set up.
 * Awake fills blank ids from the configuration before Start launches StartSequence, which uses
 * them. The meter and the play button run on fixed times, not on a sign that anything has loaded.
 * The play button and the interstitial's close both lead to FinalLoadScene, which keeps a single
 * routine in finalCR_, so a second call starts the fade over instead of running another beside it.
 * The consent box has its own path: CloseBox stores the answer and requests a new interstitial
 * under it.
 */
#include "game/startup/Intro.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/services/Adverts.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Push.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameConfig.h"
#include "game/shell/UIBlurEffect.h"

namespace gx {

void Intro::Awake() {
  const GameConfigValues& cfg = GameConfig::values();
  // Ids already set on the component win; the configuration only fills those left empty.
  if (ads_app_ID.empty()) ads_app_ID = cfg.AdAppId;
  if (adUnitID_interstitial.empty()) adUnitID_interstitial = cfg.AdInterstitialUnitId;
  if (PushAppID.empty()) PushAppID = cfg.PushAppId;
  if (GDPR_Info_URL.empty()) GDPR_Info_URL = cfg.AdPartnersURL;
  if (Filler) Filler->fillAmount = 0;
  // Vibration is off until the player switches it on.
  if (!Settings::HasKey("Vibrations")) Settings::SetInt("Vibrations", 0);
  Settings::Save();
}

void Intro::Start() { StartRoutine(StartSequence()); }

Routine Intro::StartSequence() {
  Settings::SetInt("AdmobPersonalizedAds", 1);
  // The notification callback may come after this component is gone, so it holds a Ref and tests
  // it first.
  const Ref<Intro> self(this);
  Push::Initialize({.appId = PushAppID, .onNotificationOpened = [self](const std::string& n) {
                      if (self) self->HandleNotificationOpened(n);
                    }});
  Adverts::provider().Initialize(ads_app_ID);
  // Comes after the setting above and the provider's initialisation, as the request reads the one
  // and is loaded through the other.
  RequestLoadInterstitial();
  Time::SetTargetFrameRate(60);
  continueLoading = true;
  co_await WaitForSeconds{5};
  if (PlayButtonObj) PlayButtonObj->SetActive(true);
  if (LoadingMeterObj) LoadingMeterObj->SetActive(false);
}

void Intro::Update() {
  // The step is per frame, not per second: 0.01 fills the meter in about 100 frames, some 1.7
  // seconds at 60 frames a second, well before the play button appears.
  if (continueLoading && Filler) Filler->fillAmount = std::min(1.0f, Filler->fillAmount + 0.01f);
}

void Intro::RequestLoadInterstitial() {
  // An earlier interstitial is replaced, not destroyed.
  loadInterstitial = std::make_shared<InterstitialAd>(adUnitID_interstitial);
  const Ref<Intro> self(this);
  loadInterstitial->onClosed = [self] {
    if (self) self->HandleOnAdClosed_Interstitial();
  };
  loadInterstitial->onFailedToLoad = [self](const std::string& message) {
    if (self) self->HandleOnAdFailedToLoad_Interstitial(message);
  };
  AdRequest request;
  // The setting turned round: a stored 1 sends "0", while 0 or a missing setting sends "1", so no
  // answer counts as a refusal.
  request.extras["npa"] = Settings::GetInt("AdmobPersonalizedAds", 0) == 1 ? "0" : "1";
  loadInterstitial->Load(request);
}

void Intro::HandleOnAdClosed_Interstitial() {
  if (loadInterstitial) loadInterstitial->Destroy();
  FinalLoadScene();
}

void Intro::HandleOnAdFailedToLoad_Interstitial(const std::string& message) {
  Log::Info("Loading scene interstitial HandleFailedToReceiveAd event received with message: " + message);
}

void Intro::HandleNotificationOpened(const std::string&) {}

void Intro::OnPlayButtonClick() {
  if (loadInterstitial) loadInterstitial->Show();  // nothing shows when none is loaded
  // Called whether or not an advert shows, so the button also works when none has loaded. If one
  // does show, its close calls this again and the half-second wait starts over.
  FinalLoadScene();
}

void Intro::LoadMain() {
  ++mainLoads_;
  SceneManager::LoadScene(kMainScene);
}

void Intro::FinalLoadScene() {
  try {
    StopRoutine(finalCR_);
    finalCR_ = StartRoutine(FinalLoad());
  } catch (const std::exception& e) {
    // The fade is only decoration, so when its routine cannot start the player is still taken to
    // the main scene.
    Log::Warning(std::string("The final load could not start (") + e.what() + "): loading Main now");
    LoadMain();
  }
}

Routine Intro::FinalLoad() {
  if (FadeWhite) FadeWhite->SetActive(true);
  co_await WaitForSeconds{0.5f};
  SetLoadingPlayButton();
  LoadMain();
}

void Intro::SetLoadingPlayButton() {
  try {
    if (!PlayButtonObj) throw std::runtime_error("no play button");
    // Locked so that another click cannot restart the final load.
    if (auto* b = PlayButtonObj->GetComponent<Button>()) b->interactable = false;
    Transform* t = PlayButtonObj->transform();
    // The label is looked for only on the button's first child, so a change to the button's layout
    // must keep its Text there.
    Text* label = t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<Text>() : nullptr;
    if (!label) throw std::runtime_error("the play button has no label");
    label->text = "Loading..";
  } catch (const std::exception& e) {
    Log::Warning(std::string("The play button could not show loading (") + e.what() + "): loading Main now");
    LoadMain();
  }
}

void Intro::CloseGDPRBox(bool saidYes) {
  StopRoutine(boxCR_);
  boxCR_ = StartRoutine(CloseBox(GDPRBox, GDPRBoxAnimator, saidYes ? 1 : 0));
}

void Intro::ClosePermissionBox(bool) {
  StopRoutine(boxCR_);
  boxCR_ = StartRoutine(CloseBox(PermissionBox, PermissionBoxAnimator, -1));
}

// consent: 1 or 0 for the consent box's answer, -1 for the permission box.
Routine Intro::CloseBox(Ref<GameObject> box, Ref<Animator> animator, int consent) {
  SetUIBlur(false);
  if (animator) animator->SetTrigger("Close");
  // The box stays active while its "Close" animation plays; switching it off at once would cut the
  // animation short.
  co_await WaitForSeconds{kBoxCloseSeconds};
  if (box) box->SetActive(false);
  if (consent < 0) co_return;
  // Stored before the new request below, which reads this setting for its "npa" value.
  Settings::SetInt("AdmobPersonalizedAds", consent);
  Settings::Save();
  RequestLoadInterstitial();  // the next advert follows the answer
  // Runs last, so what follows finds the consent box hidden and the answer saved. The permission
  // box returns earlier and does not come here.
  if (afterConsentBox) afterConsentBox();
}

void Intro::FollowGDPRInfoLink() { Application::OpenURL(GDPR_Info_URL); }

void Intro::SetUIBlur(bool enabling) { FadeUIBlur(*this, FadeBlurCR, BlurComponentCamera, enabling, kBlurStep); }

}  // namespace gx
