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
  // The header bar returns, unless the play screen's top buttons are back: it would lie over them,
  // so the wallet goes to the bottom as on the play screen.
  GameManager* gm = GameManager::Instance;
  bool playButtons = false;
  if (gm)
    for (const Ref<GameObject>& b : gm->TopLeftUIButtonsGeneral) playButtons = playButtons || (b && b->activeSelf());
  WalletBars(!playButtons, playButtons);
}

void SlimePainterAds::Update() {
  if (Time::frameCount() % 10 == 0) HideBanner();
}

}  // namespace gx
