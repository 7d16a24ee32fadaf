/*
 * Loads and shows banner, interstitial, rewarded and native adverts, and hands out the rewards
 * that videos earn. Awake fills in the unit ids and connects the shell's hooks; Start then passes
 * on consent, sets the video callbacks and makes the first requests. A reward goes from
 * PrepareAndShowRewardedVideoType through the video, or straight past it when adverts are off, to
 * a short routine and then to Grant. Hooks and callbacks reach the manager through Instance or a
 * tested Ref, because they may be called once it is gone.
 */
#include "game/startup/AdvertManager.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellHooks.h"

namespace gx {

AdvertManager* AdvertManager::Instance = nullptr;

namespace {
// Kept outside the class instance, so the counts carry on when one manager is replaced by another.
// They are not saved and start at zero with the program.
std::array<int, AdvertManager::kPurposes> g_granted{};

// Shows a texture on an interface image (the native advert's surfaces).
void ShowTexture(GameObject* go, const std::shared_ptr<Texture2D>& tex) {
  // Without a texture the object is left as it was, neither changed nor activated.
  if (!go || !tex) return;
  if (Image* img = go->GetComponent<Image>()) img->sprite = Sprite::Create(tex, tex->width(), tex->height());
  go->SetActive(true);
}

void ShowText(GameObject* go, const std::string& text) {
  if (!go) return;
  if (Text* t = go->GetComponent<Text>()) t->text = text;
  go->SetActive(true);
}

void Register(const NativeAd& ad, GameObject* part, const char* name) {
  // A missing part, an advert without a register function and a refused registration all end in
  // the same log line; none of them stops the setup.
  const bool ok = part && ad.registerClickable && ad.registerClickable(part);
  if (!ok) Log::Info(std::string("Failed to register ") + name + " to show native ad");
}
}  // namespace

AdvertManager::~AdvertManager() {
  // Compares first, so a manager destroyed late does not clear the Instance of its successor.
  if (Instance == this) Instance = nullptr;
}

void AdvertManager::Awake() {
  // Reachable from the first frame on: the list and the shell ask for it when they start.
  Instance = this;
  const GameConfigValues& cfg = GameConfig::values();
  // An id already set on the component wins; the configuration fills only the empty ones.
  if (adUnitID_interstitial.empty()) adUnitID_interstitial = cfg.AdInterstitialUnitId;
  if (adUnitID_banner.empty()) adUnitID_banner = cfg.AdBannerUnitId;
  if (adUnitID_rewardedVideo.empty()) adUnitID_rewardedVideo = cfg.AdRewardedUnitId;
  if (adUnitID_native.empty()) adUnitID_native = cfg.AdNativeUnitId;
  ShellHooks::Calls& hooks = ShellHooks::calls();
  // The hooks capture nothing and look Instance up when called, so they reach whichever manager is
  // current and do nothing when there is none.
  hooks.HideBanner = [] {
    if (Instance) Instance->HideBanner();
  };
  hooks.ShowBanner = [] {
    if (Instance) Instance->ShowBanner();
  };
  hooks.SetShowAds = [](bool on) {
    if (Instance) Instance->showAds = on;
  };
  hooks.SetupNativeAd = [] {
    if (Instance) Instance->SetupNativeAndActivate();
  };
  hooks.ShowRewardedVideo = [](int purpose) {
    if (Instance) Instance->PrepareAndShowRewardedVideoType(purpose);
  };
  hooks.CountInterstitialPress = [] {
    if (Instance) Instance->IncrementInterstitialCounter();
  };
}

void AdvertManager::OnDestroy() {
  // Only the current manager takes the hooks down. If another has taken over, they now serve that
  // one and must stay.
  if (Instance != this) return;
  Instance = nullptr;
  ShellHooks::calls().HideBanner = nullptr;
  ShellHooks::calls().ShowBanner = nullptr;
  ShellHooks::calls().SetShowAds = nullptr;
  ShellHooks::calls().SetupNativeAd = nullptr;
  ShellHooks::calls().ShowRewardedVideo = nullptr;
  ShellHooks::calls().CountInterstitialPress = nullptr;
  if (bannerView) bannerView->Destroy();
  if (interstitial) interstitial->Destroy();
  RewardedVideoAd& video = Adverts::Rewarded();
  // The rewarded video comes from Adverts and is not owned here, so it is not destroyed; only the
  // callbacks set in Start are removed from it.
  video.onRewardEarned = nullptr;
  video.onClosed = nullptr;
}

AdRequest AdvertManager::ConsentRequest() {
  AdRequest r;
  // "npa" asks for non-personalised adverts. Only a stored 1 gives "0"; an absent setting reads as
  // 0 and gives "1", so without a recorded choice adverts are not personalised.
  r.extras["npa"] = Settings::GetInt("AdmobPersonalizedAds", 0) == 1 ? "0" : "1";
  return r;
}

const std::array<int, AdvertManager::kPurposes>& AdvertManager::rewardsGranted() { return g_granted; }

void AdvertManager::TellPartnersConsent() {
  // Reads the same setting as ConsentRequest, so the partners and the advert requests are told the
  // same choice as long as it does not change in between.
  const bool p = Settings::GetInt("AdmobPersonalizedAds", 0) == 1;
  AdProvider& sdk = Adverts::provider();
  sdk.SetPartnerConsent("partner 1", "initialise", "");
  sdk.SetPartnerConsent("partner 1", "hasUserConsent", p ? "true" : "false");
  sdk.SetPartnerConsent("partner 2", "testMode", "false");
  sdk.SetPartnerConsent("partner 2", "privacyRegulationApplies", "true");
  sdk.SetPartnerConsent("partner 2", "consentString", p ? "1" : "0");
  sdk.SetPartnerConsent("partner 3", "consent", p ? "true" : "false");
}

void AdvertManager::Start() {
  Instance = this;
  // Comes before the requests below, so the partners know the player's choice by the time the
  // first advert is asked for.
  TellPartnersConsent();
  rewardBasedVideo_SlimeUnlock = &Adverts::Rewarded();
  const Ref<AdvertManager> self(this);
  rewardBasedVideo_SlimeUnlock->onRewardEarned = [self] {
    if (!self) return;
    // Stops a dispatch that is still waiting, so at most one is pending. The reward type is read
    // at this moment and handed over by value.
    self->StopRoutine(self->rewardCR_);
    self->rewardCR_ = self->StartRoutine(self->RewardDispatch(self->CurrentRewardType));
  };
  rewardBasedVideo_SlimeUnlock->onClosed = [self] {
    // Closing a video loads the next one, whether or not a reward was earned, so that it can be
    // ready for the next press.
    if (self) self->RequestVideo();
  };
  RequestVideo();
  RequestNativeAd();
  RequestInterstitial();
  for (const Ref<Button>& b : InterstitialButtons)
    if (b)
      b->onClick.AddListener([self] {
        if (self) self->IncrementInterstitialCounter();
      });
}

// Rewarded videos

void AdvertManager::RequestVideo() { Adverts::Rewarded().Load(ConsentRequest(), adUnitID_rewardedVideo); }

void AdvertManager::PrepareAndShowRewardedVideoType(int identifier) {
  // The number is later used as an index into rewardHandlers and the grant counts, so one out of
  // range has to stop here.
  if (identifier < 0 || identifier >= kPurposes) {
    Log::Warning("Unknown rewarded video purpose " + std::to_string(identifier));
    return;
  }
  CurrentRewardType = static_cast<TypeOfRewardAd>(identifier);
  // With adverts off the player gets the reward without a video, through the same routine that an
  // earned one uses.
  if (showAds) {
    ShowVideoAd();
  } else {
    StopRoutine(rewardCR_);
    rewardCR_ = StartRoutine(RewardDispatch(CurrentRewardType));
  }
}

void AdvertManager::ShowVideoAd() {
  RewardedVideoAd& video = Adverts::Rewarded();
  // When no video is ready this press only starts a load: nothing is shown and no reward is given.
  if (video.IsLoaded())
    video.Show();
  else
    RequestVideo();
}

Routine AdvertManager::RewardDispatch(TypeOfRewardAd type) {
  // Waiting first means that Grant runs from the routine and not inside the advert's callback. The
  // type is a copy, so a later change of CurrentRewardType does not alter a reward already on its
  // way.
  co_await NextFrame{};
  co_await WaitForSeconds{0.05f};
  Grant(type);
}

// Delivers one reward. The cases that lack what they need, such as a handler, a game manager or an
// unlock target, return early and so skip the count and the log line at the end.
void AdvertManager::Grant(TypeOfRewardAd type) {
  const auto index = static_cast<size_t>(type);
  GameManager* gm = GM.get();
  auto after = [&] {
    if (rewardHandlers[index]) rewardHandlers[index]();
  };
  switch (type) {
    case TypeOfRewardAd::SlimeUnlock:
      // The list unlocks the entry, refreshes itself, plays the sound and closes its panels.
      if (!rewardHandlers[index]) return;
      after();
      break;
    case TypeOfRewardAd::GetCoins:
      if (!gm) return;
      gm->wallet.AddCoins(500);  // as it is: no offer multiplies it
      if (PlayPurchaseSound) PlayPurchaseSound();
      // Saved after the coins are added, so the save includes them.
      gm->SaveGame();
      gm->ShowMessage("You've been awarded 500 coins!");
      break;
    case TypeOfRewardAd::CoinBoosterOffer:
    case TypeOfRewardAd::GemBoosterOffer:
    case TypeOfRewardAd::DoubleGainOffer:
      if (!rewardHandlers[index]) return;
      after();  // the offers' spawn boost of coins or gems, or StartDoubleCoinsOffer
      break;
    case TypeOfRewardAd::CreateSlimeTypeUnlock:
    case TypeOfRewardAd::DecorationUnlock: {
      const bool base = type == TypeOfRewardAd::CreateSlimeTypeUnlock;
      // A reference picks the slime or the decoration target, so the two purposes share the steps
      // below. Without a game manager the unlock still happens, but no panel is closed and no
      // message shown.
      std::optional<UnlockTarget>& target = base ? CreationSlimeToUnlock : DecorationToUnlock;
      if (!target) return;
      if (target->unlock) target->unlock();
      if (gm) {
        if (GameObject* panel = base ? gm->CreationSlimeLockedPanel.get() : gm->DecorationLockedPanel.get())
          panel->SetActive(false);
      }
      if (PlayPurchaseSound) PlayPurchaseSound();
      if (gm) gm->SetUIBlur(false);
      if (gm) gm->ShowMessage(base ? "New creation slime unlocked!" : "New decoration unlocked!");
      // Runs last, so the handler sees the state after the unlock. Unlike the offers above, this
      // case goes through without a handler.
      after();  // CheckUnlockedCreationSlimes / CheckUnlockedDecorations
      break;
    }
  }
  ++g_granted[index];
  Log::Info("Rewarded video purpose " + std::to_string(index) + " granted");
}

// Interstitials

void AdvertManager::RequestInterstitial() {
  auto ad = std::make_shared<InterstitialAd>(adUnitID_interstitial);
  const Ref<AdvertManager> self(this);
  // The callback is stored in the advert itself. A shared pointer in it would make the advert hold
  // itself and never be freed, hence the weak one.
  std::weak_ptr<InterstitialAd> weak = ad;
  ad->onClosed = [self, weak] {
    if (auto a = weak.lock()) a->Destroy();
    if (self) self->RequestInterstitial();
  };
  // A failure is only logged and not retried at once; the next counted press finds no loaded
  // advert and requests one.
  ad->onFailedToLoad = [](const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
  };
  // Stored before loading, so the member already holds the new advert if a callback arrives during
  // Load.
  interstitial = ad;
  ad->Load(ConsentRequest());
}

void AdvertManager::IncrementInterstitialCounter() {
  // A press while a full-screen advert covers the game does not count: it would replace the shown
  // interstitial, or start a second one over it.
  if (Adverts::covering() || (interstitial && interstitial->showing())) return;
  ++Ad_Interstitial_Counter;
  // Checked on each counted press, not only the third, to give the advert time to load before it
  // is due.
  if (!interstitial || !interstitial->IsLoaded()) RequestInterstitial();
  // Presses one and two only count; the third makes 3, sets the counter back to 0 and tries to
  // show. The reset does not depend on success, so the next try is again three presses away.
  if (Ad_Interstitial_Counter > 2) {
    Ad_Interstitial_Counter = 0;
    ShowInterstitialAd();
  }
}

void AdvertManager::ShowInterstitialAd() {
  if (!showAds || !interstitial) return;
  if (interstitial->IsLoaded())
    interstitial->Show();
  else
    RequestInterstitial();
}

// Banner

void AdvertManager::RequestBanner() {
  // The old banner is destroyed before its pointer is replaced, so that it does not stay on screen
  // under the new one.
  if (bannerView) bannerView->Destroy();
  bannerView = std::make_shared<BannerAd>(adUnitID_banner, AdSize::MediumRectangle, AdPosition::Top);
  bannerView->Load(ConsentRequest());
  BannerIsLoaded = true;
}

void AdvertManager::ShowBanner() {
  Log::Info("ShowBanner");
  // Each call builds and loads a new banner; one hidden earlier is not shown again but destroyed
  // in RequestBanner.
  RequestBanner();
  GameManager* gm = GM.get();
  if (gm && gm->BG_Bannner) gm->BG_Bannner->SetActive(true);
}

void AdvertManager::HideBanner() {
  // The hidden banner is kept until the next RequestBanner or OnDestroy destroys it.
  if (bannerView) bannerView->Hide();
  GameManager* gm = GM.get();
  if (gm && gm->BG_Bannner) gm->BG_Bannner->SetActive(false);
}

// Native advert

void AdvertManager::RequestNativeAd() {
  // Held in a member because the load may finish after this function has returned.
  nativeLoader_ = std::make_shared<NativeAdLoader>(adUnitID_native);
  const Ref<AdvertManager> self(this);
  nativeLoader_->onLoaded = [self](std::shared_ptr<NativeAd> ad) {
    if (!self) return;
    self->nativeAd = std::move(ad);
    // Marks an advert that has arrived but is not yet laid out. SetupNativeAndActivate needs the
    // mark and takes it away.
    self->unifiedNativeAdLoaded = true;
    if (self->NativeAdSettingsPlaceHolder) self->NativeAdSettingsPlaceHolder->SetActive(true);
  };
  nativeLoader_->onFailedToLoad = [self](const std::string& message) {
    Log::Warning("Native ad failed to load: " + message);
    if (self && self->NativeAdSettingsPlaceHolder) self->NativeAdSettingsPlaceHolder->SetActive(false);
  };
  nativeLoader_->Load(AdRequest{});
}

void AdvertManager::SetupNativeAndActivate() {
  if (!unifiedNativeAdLoaded || !nativeAd) return;
  // Lays out an advert once: a second call returns above until another load sets the flag again.
  unifiedNativeAdLoaded = false;
  const NativeAd& ad = *nativeAd;
  if (ad.icon) {
    ShowTexture(iconNative.get(), ad.icon);
    Register(ad, iconNative.get(), "iconNative");
  }
  // Only the first image is shown, however many came with the advert.
  if (!ad.images.empty()) ShowTexture(mainTex.get(), ad.images.front());
  Log::Info("Native Ad MainTextures count : " + std::to_string(ad.images.size()));
  ShowTexture(adChoicesLogoTex.get(), ad.adChoicesLogo);
  if (!ad.callToAction.empty() && callToActionText) {
    // The collider is enabled only together with a text, so the button has an area to press only
    // when it says something.
    if (auto* box = callToActionText->GetComponent<BoxCollider>()) box->SetEnabled(true);
    ShowText(callToActionText.get(), ad.callToAction);
  }
  if (!ad.headline.empty()) ShowText(headlineText.get(), ad.headline);
  if (!ad.store.empty()) ShowText(storeText.get(), ad.store);
  Log::Info("Native Ad Star Rating : " + std::to_string(ad.starRating));
  Register(ad, callToActionText.get(), "callToActionText");
  Register(ad, adChoicesLogoTex.get(), "adChoicesLogoTex");
}

}  // namespace gx
