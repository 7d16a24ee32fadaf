#include "game/shell/StorePanel.h"

#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"

namespace gx {

void StorePanel::Buy_pack1_FreeWithVideoAd() {
  // The advert controller pays when the video has run (purpose GetCoins).
  if (shell && shell->ShowRewardedVideo) {
    shell->ShowRewardedVideo(1);
    return;
  }
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // No advert controller: the reward comes at once, as with adverts switched off.
  gm->wallet.AddCoins(kVideoCoins);
  if (SoundManager::instance) SoundManager::instance->PlayPurchaseSound();
  gm->SaveGame();
  gm->ShowMessage("You've been awarded 500 coins!");
}

}  // namespace gx
