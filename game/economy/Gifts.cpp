/*
 * Opens and closes the daily gift and pays it out. The hours since the stored moment decide
 * readiness, which PrepareGifts spreads to the flag, the wait text and both buttons. A claim
 * checks that flag, stores the new moment, pays the wallet, saves, and closes everything again.
 */
#include "game/economy/Gifts.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/economy/TimeDifference.h"
#include "game/economy/WalletAccess.h"
#include "game/wallet/Wallet.h"

namespace gx {

void Gifts::RemapRefs(CloneMap& map) {
  map(WaitText);
  for (auto& b : FreeGiftAwardButtons) map(b);
}

void Gifts::OnEnable() { PrepareGifts(GiftReady()); }

void Gifts::PrepareGifts(bool isready) {
  areRewardsReady = isready;
  if (GameObject* w = WaitText.get()) w->SetActive(!isready);
  for (const Ref<Button>& b : FreeGiftAwardButtons)
    if (Button* button = b.get()) button->interactable = isready;
}

void Gifts::GetFreeCoins() { Claim(false); }

void Gifts::GetFreeGems() { Claim(true); }

void Gifts::Claim(bool gems) {
  // This flag is the real guard, not the button: a second claim ends here because the first one
  // finished with PrepareGifts(false).
  if (!areRewardsReady) return;
  // The used gift and its coins are saved in one write: a stop can never keep one without the other.
  TimeDifference::StoreCurrentTime(kGiftKey);
  const int amount = gems ? dailyFreeGemsAmount : dailyFreeCoinsAmount;
  if (showMessage) showMessage("You got a daily reward of " + std::to_string(amount) + (gems ? " gems!" : " coins!"));
  if (Wallet* w = WalletAccess::Get()) {
    if (gems)
      w->AddGems(amount);
    else
      w->AddCoins(amount);
  }
  // Must follow both the stored moment and the payment, so the save holds the two together.
  WalletAccess::SaveGame();
  PrepareGifts(false);
}

int Gifts::GiftHours() { return TimeDifference::CheckTimeDifference_NoDefaultSave(kGiftKey); }

int Gifts::WheelHours() { return TimeDifference::CheckTimeDifference_NoDefaultSave(kWheelKey); }

}  // namespace gx
