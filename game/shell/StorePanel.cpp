#include "game/shell/StorePanel.h"

#include "engine/core/Log.h"
#include "game/shell/GameManager.h"

namespace gx {

void StorePanel::Buy_pack1_FreeWithVideoAd() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // No advert controller yet: the reward comes at once, as with adverts switched off.
  gm->CoinsCount += kVideoCoins;
  gm->SaveGame();
  gm->ShowMessage("You've been awarded 500 coins!");
}

}  // namespace gx
