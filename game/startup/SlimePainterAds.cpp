#include "game/startup/SlimePainterAds.h"

#include "engine/core/Time.h"
#include "game/shell/GameManager.h"
#include "game/startup/AdvertManager.h"

namespace gx {

namespace {
void HideBanner() {
  if (AdvertManager::Instance) AdvertManager::Instance->HideBanner();
}
void WalletBars(GameManager* gm, bool header, bool bottom) {
  if (!gm) return;
  if (gm->HeaderCoin) gm->HeaderCoin->SetActive(header);
  if (gm->BottomCoinl) gm->BottomCoinl->SetActive(bottom);
}
}  // namespace

void SlimePainterAds::OnEnable() {
  HideBanner();
  WalletBars(GM.get(), false, false);
}

void SlimePainterAds::OnDisable() {
  HideBanner();
  // The header bar returns, unless the play screen's top buttons are back: it would lie over them,
  // so the wallet goes to the bottom as on the play screen.
  GameManager* gm = GM.get();
  bool playButtons = false;
  if (gm)
    for (const Ref<GameObject>& b : gm->TopLeftUIButtonsGeneral) playButtons = playButtons || (b && b->activeSelf());
  WalletBars(gm, !playButtons, playButtons);
}

void SlimePainterAds::Update() {
  if (Time::frameCount() % 10 == 0) HideBanner();
}

}  // namespace gx
