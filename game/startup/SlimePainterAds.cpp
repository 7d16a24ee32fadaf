#include "game/startup/SlimePainterAds.h"

#include "engine/core/Time.h"
#include "game/shell/GameManager.h"
#include "game/startup/AdvertManager.h"

namespace gx {

namespace {
void HideBanner() {
  if (AdvertManager::Instance) AdvertManager::Instance->HideBanner();
}
void WalletBars(bool header, bool bottom) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (gm->HeaderCoin) gm->HeaderCoin->SetActive(header);
  if (gm->BottomCoinl) gm->BottomCoinl->SetActive(bottom);
}
}  // namespace

void SlimePainterAds::OnEnable() {
  HideBanner();
  WalletBars(false, false);
}

void SlimePainterAds::OnDisable() {
  HideBanner();
  WalletBars(true, false);
}

void SlimePainterAds::Update() {
  if (Time::frameCount() % 10 == 0) HideBanner();
}

}  // namespace gx
