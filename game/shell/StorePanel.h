// The component on the store panel: one pack, coins for watching a rewarded video.
#pragma once

#include "engine/core/Component.h"
#include "game/shell/ShellLinks.h"

namespace gx {

class StorePanel : public ComponentOf<StorePanel> {
 public:
  static constexpr int kVideoCoins = 500;
  ShellLinksRef shell;  // the rewarded video
  // Asks the advert controller for a rewarded video; without one the reward is granted at once,
  // as with adverts switched off.
  void Buy_pack1_FreeWithVideoAd();
};

}  // namespace gx
