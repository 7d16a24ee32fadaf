// What the shell's small components (rating prompt, scroll-to-top list) ask of the scene
// controller and the advert controller. The scene controller fills these in when it is created;
// an empty call means that part is missing (no advert controller: no banner to hide or show).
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
};

Calls& calls();

}  // namespace gx::ShellHooks
