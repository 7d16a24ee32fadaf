// What the shell's small components (rating prompt, scroll-to-top list) ask of the scene
// controller and the advert controller. Each controller fills in its calls when it is created; an
// empty call means that part is missing (no advert controller: no banner to hide or show).
#pragma once

#include <functional>

namespace gx::ShellHooks {

struct Calls {
  std::function<void(bool enabling)> SetUIBlur;
  // The controller's NoCollectablesOrOffersDuringTesting.
  std::function<bool()> testingWithoutOffers;
  // HeaderCoin on and BottomCoinl off (true), or the reverse.
  std::function<void(bool header)> ShowHeaderCoinBar;
  std::function<void()> HideBanner;
  std::function<void()> ShowBanner;
  // The advert controller's showAds (the developer toggle).
  std::function<void(bool)> SetShowAds;
  // Asks for a rewarded video of a purpose (0 to 6); empty without an advert controller.
  std::function<void(int purpose)> ShowRewardedVideo;
  // Lays out a newly arrived native advert (the scene controller asks every tenth frame).
  std::function<void()> SetupNativeAd;
  // One press toward an interstitial (IncrementInterstitialCounter), for controls made after the
  // advert controller started (the slime list's bowls).
  std::function<void()> CountInterstitialPress;
};

Calls& calls();

}  // namespace gx::ShellHooks
