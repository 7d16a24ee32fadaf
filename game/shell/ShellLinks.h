// What the shell's small components (rating prompt, scroll-to-top list, store) and the panels of
// the subsystems ask of the scene controller and the advert controller. The controller holds the
// scene's one table and fills in its own calls as it wakes; the scene fills in the advert calls
// once it has made the advert controller. Builders hand the table to the components they make; an
// empty call (or no table) means that part is missing (no advert controller: no banner to hide).
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace gx {

struct ShellLinks {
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

// The table as its users hold it: read when called, so calls filled in later are seen.
using ShellLinksRef = std::shared_ptr<const ShellLinks>;

// Runs one call of a table when the table and the call are both there.
template <class F, class... A>
void CallShell(const ShellLinksRef& links, std::function<F> ShellLinks::*call, A&&... args) {
  if (links && (*links).*call) ((*links).*call)(std::forward<A>(args)...);
}

}  // namespace gx
