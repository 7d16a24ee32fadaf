// The advert provider that tests and scripts drive: loads succeed, fail with a message or never
// answer, as told; shown adverts stay up until they are closed or, for a video, completed.
#pragma once

#include <memory>
#include <string>

#include "engine/services/Adverts.h"

namespace gx {

class TestAdverts : public AdProvider {
 public:
  enum class Answer { Succeed, Fail, Never };
  Answer answer = Answer::Succeed;
  std::string failMessage = "No fill";
  int interstitialsShown = 0, videosShown = 0, bannersLoaded = 0, nativeLoaded = 0;

  std::string name() const override { return "test"; }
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

  // The advert on screen: closed (a video closed early pays nothing), or the video run to its end.
  bool CloseShown();
  bool CompleteVideo();
  std::string shownKind() const;  // "interstitial", "rewarded" or ""

  // Puts a test provider in force (or returns the one in force).
  static TestAdverts& Use();

 private:
  void Reply(Advert& ad);
  std::weak_ptr<Advert> shownInterstitial_;
  bool videoShown_ = false;
};

}  // namespace gx
