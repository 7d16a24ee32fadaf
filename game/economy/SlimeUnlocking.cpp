/*
 * Takes a locked slime from the tap on its list entry to the unlock. OnLockedSlimeClick keeps the
 * entry and fills the coin or gem panel, whose buttons lead to payment or to a video. The three
 * ways share their ending: the entry is marked purchased, the badge and the selection list are
 * refreshed, the panel is hidden, the blur is lifted and the slime is celebrated. Payment is
 * checked before anything is unlocked, and the video way unlocks only from its grant callback.
 */
#include "game/economy/SlimeUnlocking.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/shell/Celebration.h"
#include "game/slimes/SlimeCatalogue.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"
#include "game/wallet/NumberFormat.h"

namespace gx {

void SlimeUnlocking::Awake() {
  if (SlimeList* l = list()) {
    // The handler lives in the list's services and may outlast this component, so it holds a Ref
    // and does nothing once that is empty.
    const Ref<SlimeUnlocking> self(this);
    l->services.OnLockedSlimeClick = [self](const SlimeUIElement& e) {
      if (self) self->OnLockedSlimeClick(e, e.isGemUnlock);
    };
  }
}

void SlimeUnlocking::RemapRefs(CloneMap& map) {
  map(SlimeLockedPanelCoin);
  map(SlimeLockedPanelGem);
}

SlimeList* SlimeUnlocking::list() const { return gameObject()->GetComponent<SlimeList>(); }

void SlimeUnlocking::OnLockedSlimeClick(const SlimeUIElement& entry, bool gemFlag) {
  // Copied, because the buttons use the entry later, when the caller's reference may no longer be
  // valid.
  kept_ = entry;
  keptGem_ = gemFlag;
  if (services.PlayTapSound) services.PlayTapSound();
  if (services.SetUIBlur) services.SetUIBlur(true);
  GameObject* panel = (gemFlag ? SlimeLockedPanelGem : SlimeLockedPanelCoin).get();
  if (!panel) return;
  if (auto* img = Utilities::FindRootedComponent<RawImage>(panel, "AvailableImage")) img->texture = entry.texture;
  if (auto* name = Utilities::FindRootedComponent<Text>(panel, "SlimeNameText"))
    name->text = SlimeListView::DisplayName(entry.name);
  // The unpayable price is a marker and not an amount, so it shows as "?" instead of a number.
  if (auto* price = Utilities::FindRootedComponent<Text>(panel, "PriceText"))
    price->text = entry.cost == SlimeCatalogue::kUnpayablePrice ? "?" : DisplayCoinFormat(entry.cost);
  panel->SetActive(true);
  const Ref<SlimeUnlocking> self(this);
  if (auto* buy = Utilities::FindRootedComponent<Button>(panel, "BuyButton")) {
    // The panel is reused for every slime. Without this, opening it twice would leave two
    // listeners and one click would run the purchase twice.
    buy->onClick.RemoveAllListeners();
    buy->onClick.AddListener([self] {
      if (!self) return;
      if (self->services.PlayBackSound) self->services.PlayBackSound();
      // Read at the click, not when the listener is added, so it goes with the entry kept last.
      if (self->keptGem_) {
        self->OnBuyWithGemSlime(self->kept_);
      } else {
        self->OnBuyWithCoinSlime(self->kept_);
      }
    });
  }
  if (auto* ad = Utilities::FindRootedComponent<Button>(panel, "AdUnlockButton")) {
    ad->onClick.RemoveAllListeners();
    ad->onClick.AddListener([self] {
      if (!self) return;
      if (self->services.PlayBackSound) self->services.PlayBackSound();
      self->OnAdUnlockSlime(self->kept_);
    });
  }
}

void SlimeUnlocking::AfterUnlock() {
  if (SlimeList* l = list()) { l->CheckNewSlimeBadge(); }
}

void SlimeUnlocking::Celebrate(const SlimeUIElement& entry) {
  if (Celebration* c = Celebration::Instance)
    c->Show("unlock", "Unlocked!", SlimeListView::DisplayName(entry.name), entry.texture);
}

void SlimeUnlocking::OnBuyWithCoinSlime(const SlimeUIElement& entry) {
  // Without a CoinsCount service the balance counts as 0.
  const int64_t coins = services.CoinsCount ? services.CoinsCount() : 0;
  if (!entry.IsAvailable(coins)) {
    if (services.PanelStore) services.PanelStore(true);
    return;
  }
  if (services.PlayPurchaseSound) services.PlayPurchaseSound();
  entry.Purchase();
  AfterUnlock();
  // Exactly the price: the coin offer's multiplier is for gains only.
  if (services.AddGoldCoins) services.AddGoldCoins(-static_cast<int64_t>(entry.cost));
  if (SlimeList* l = list()) l->OnShowSlimeSelectionPanel();
  if (SlimeLockedPanelCoin) SlimeLockedPanelCoin->SetActive(false);
  if (services.SetUIBlur) services.SetUIBlur(false);
  Celebrate(entry);
}

void SlimeUnlocking::OnBuyWithGemSlime(const SlimeUIElement& entry) {
  const int64_t gems = services.GemsCount ? services.GemsCount() : 0;
  // The order matters: SpendGems takes the gems, so it runs last, after the availability check. A
  // missing SpendGems counts as a refusal.
  if (!entry.IsAvailable(gems) || !services.SpendGems || !services.SpendGems(entry.cost)) {
    if (services.ShowMessage) services.ShowMessage(kNotEnoughGems);
    return;
  }
  if (services.PlayPurchaseSound) services.PlayPurchaseSound();
  entry.Purchase();
  AfterUnlock();
  // Saved explicitly here; the coin purchase needs no such call because AddGoldCoins saves the
  // wallet.
  if (services.SaveGame) services.SaveGame();
  if (SlimeList* l = list()) l->OnShowSlimeSelectionPanel();
  if (SlimeLockedPanelGem) SlimeLockedPanelGem->SetActive(false);
  if (services.SetUIBlur) services.SetUIBlur(false);
  Celebrate(entry);
}

void SlimeUnlocking::OnAdUnlockSlime(const SlimeUIElement& entry) {
  if (!services.ShowRewardedVideo) return;
  // Kept apart from kept_, which changes when another locked slime is tapped before the video
  // pays. Asking for a second video replaces this entry.
  rewarded_ = entry;
  const Ref<SlimeUnlocking> self(this);
  services.ShowRewardedVideo([self] {
    if (self) self->GrantRewardedSlime();
  });
}

void SlimeUnlocking::GrantRewardedSlime() {
  rewarded_.Purchase();
  AfterUnlock();
  if (SlimeList* l = list()) l->OnShowSlimeSelectionPanel();
  if (services.PlayPurchaseSound) services.PlayPurchaseSound();
  // The video can be asked for from either panel, so both are closed.
  for (const Ref<GameObject>& p : {SlimeLockedPanelCoin, SlimeLockedPanelGem})
    if (p) p->SetActive(false);
  if (services.SetUIBlur) services.SetUIBlur(false);
  Celebrate(rewarded_);
}

}  // namespace gx
