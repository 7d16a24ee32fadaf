// The game's own adverts, drawn by the game: full-screen and banner cards of its slimes, modes and
// offers, a rewarded "video" that is a countdown with a close button paying only once it has run
// out, and a native card. The provider when no advert network is configured, and the fallback of one.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Adverts.h"

namespace gx {

class HouseAdverts : public AdProvider {
 public:
  static constexpr float kVideoSeconds = 5;
  // A full-screen house card shows at most once in this many real seconds (a rewarded video, which
  // the player asks for, is not held back).
  static constexpr float kInterstitialGapSeconds = 240;

  std::string name() const override { return "house"; }
  void Initialize(const std::string& appId) override;
  void SetPartnerConsent(const std::string& partner, const std::string& setting, const std::string& value) override;
  void LoadInterstitial(InterstitialAd& ad) override;
  void ShowInterstitial(InterstitialAd& ad) override;
  void LoadRewarded(RewardedVideoAd& ad) override;
  void ShowRewarded(RewardedVideoAd& ad) override;
  void LoadBanner(BannerAd& ad) override;
  void SetBannerVisible(BannerAd& ad, bool visible) override;
  void DestroyAdvert(Advert& ad) override;
  void LoadNative(NativeAdLoader& loader, const AdRequest& request) override;

 private:
  int nextCard_ = 0;
  float lastInterstitial_ = -1;  // real seconds since start of the last full-screen card, -1: none yet
  std::map<const Advert*, Ref<GameObject>> banners_;
};

}  // namespace gx
