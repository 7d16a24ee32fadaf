// The advert controller as far as rewarded videos go: a request names its purpose, and when the
// video has granted its reward the handler of that purpose runs. With adverts switched off (as
// here, with no advert network) the reward is granted after one frame and 0.05 s.
// A minimal stand-in for the full controller (banner, interstitial, native adverts).
#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "game/slimes/SlimeUIElement.h"

namespace gx {

enum class TypeOfRewardAd { SlimeUnlock = 0, FreeCoins = 1, Wheel = 2, CreationBase = 3, Decoration = 4, DoubleCoins = 5, SpawnBoost = 6 };

class AdvertManager : public ComponentOf<AdvertManager> {
 public:
  static AdvertManager* Instance;
  bool showAds = false;
  SlimeUIElement SlimeToBeRewarded;  // the slime a SlimeUnlock video unlocks
  // What each purpose grants; set by the Parts that ask for videos.
  std::array<std::function<void()>, 7> rewardHandlers;

  ~AdvertManager() override;
  void Awake() override;
  void OnDestroy() override;
  void PrepareAndShowRewardedVideoType(int type);

 private:
  Routine GrantLater(int type);
  RoutineHandle rewardCR_;
};

}  // namespace gx
