// The advert controller of the main scene, the one `AdvertManager::Instance`: the banner at the top
// with its backdrop, an interstitial after every third counted press, the native advert laid out on
// scene objects, and rewarded videos whose reward it dispatches by purpose. Requests carry "npa"
// from the player's consent ("AdmobPersonalizedAds"). With `showAds` off there are no interstitials
// and rewarded requests pay at once, without a video.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/services/Adverts.h"

namespace gx {

class Button;
class GameManager;
class SlimePhysics;

// A creation base or decoration that a video unlocks; the creation code fills it in.
struct UnlockTarget {
  std::string name;
  std::function<void()> unlock;  // ActualUnlockCreationSlime / ActualUnlockDeco
};

class AdvertManager : public ComponentOf<AdvertManager> {
 public:
  enum class TypeOfRewardAd {
    SlimeUnlock = 0,
    GetCoins = 1,
    CoinBoosterOffer = 2,
    GemBoosterOffer = 3,
    DoubleGainOffer = 4,
    CreateSlimeTypeUnlock = 5,
    DecorationUnlock = 6,
  };
  static constexpr int kPurposes = 7;
  static AdvertManager* Instance;

  bool showAds = true;
  Ref<SlimePhysics> Slm;
  Ref<GameManager> GM;                      // the scene controller, wired by the scene
  std::function<void()> PlayPurchaseSound;  // a reward's sound; the scene fills it
  std::string adUnitID_interstitial, adUnitID_banner, adUnitID_rewardedVideo, adUnitID_native;
  RewardedVideoAd* rewardBasedVideo_SlimeUnlock = nullptr;
  std::shared_ptr<BannerAd> bannerView;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<NativeAd> nativeAd;
  bool unifiedNativeAdLoaded = false;
  bool BannerIsLoaded = false;
  Ref<GameObject> NativeAdSettingsPlaceHolder, iconNative, mainTex, adChoicesLogoTex, callToActionText, headlineText,
      storeText;
  std::optional<UnlockTarget> CreationSlimeToUnlock, DecorationToUnlock;
  int Ad_Interstitial_Counter = 0;
  std::vector<Ref<Button>> InterstitialButtons;
  TypeOfRewardAd CurrentRewardType = TypeOfRewardAd::SlimeUnlock;

  // What a purpose grants beyond what the controller does itself: the slime list's unlock (0), the
  // spawn boosts of coins (2) and gems (3), the coin-gain offer (4), and the unlock managers' checks
  // after a creation base (5) or decoration (6).
  std::array<std::function<void()>, kPurposes> rewardHandlers;

  ~AdvertManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowBanner();
  void HideBanner();
  void PrepareAndShowRewardedVideoType(int identifier);
  void IncrementInterstitialCounter();
  void ShowInterstitialAd();
  void ShowVideoAd();
  void RequestBanner();
  void RequestInterstitial();
  void RequestVideo();
  void RequestNativeAd();
  void SetupNativeAndActivate();

  // The request every banner, interstitial and video load carries.
  static AdRequest ConsentRequest();
  // Rewards granted per purpose since the process started (the state file shows them).
  static const std::array<int, kPurposes>& rewardsGranted();

 private:
  Routine RewardDispatch(TypeOfRewardAd type);
  void Grant(TypeOfRewardAd type);
  void TellPartnersConsent();
  RoutineHandle rewardCR_;
  std::shared_ptr<NativeAdLoader> nativeLoader_;
};

// The purposes by their names, for the code that asks for videos.
using TypeOfRewardAd = AdvertManager::TypeOfRewardAd;

}  // namespace gx
