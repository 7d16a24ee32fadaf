// Unlocking priced slimes of the selection list: the locked-slime panel (coins or gems) with the
// slime's icon and price, paying in coins (the store opens when short) or gems (a message when
// short), and unlocking for a rewarded video. Every unlock ends in the reward moment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/slimes/SlimeUIElement.h"

namespace gx {

class SlimeList;

// What unlocking asks of the scene controller, the wallet and the sounds; empty ones are skipped.
struct UnlockServices {
  std::function<int64_t()> CoinsCount, GemsCount;
  std::function<void(int64_t)> AddGoldCoins;  // saves the wallet
  std::function<bool(int64_t)> SpendGems;     // false: not taken
  std::function<void()> SaveGame;
  std::function<void(bool)> SetUIBlur, PanelStore;
  std::function<void(const std::string&)> ShowMessage;
  std::function<void()> PlayTapSound, PlayBackSound, PlayPurchaseSound;
  // Shows a rewarded video for a slime; `grant` runs when the video has paid.
  std::function<void(std::function<void()> grant)> ShowRewardedVideo;
};

class SlimeUnlocking : public ComponentOf<SlimeUnlocking> {
 public:
  static constexpr const char* kNotEnoughGems = "Not enough gems, collect more gems using offers in game!";

  Ref<GameObject> SlimeLockedPanelCoin, SlimeLockedPanelGem;
  UnlockServices services;

  void Awake() override;
  void RemapRefs(CloneMap& map) override;

  void OnLockedSlimeClick(const SlimeUIElement& entry, bool gemFlag);
  void OnBuyWithCoinSlime(const SlimeUIElement& entry);
  void OnBuyWithGemSlime(const SlimeUIElement& entry);
  void OnAdUnlockSlime(const SlimeUIElement& entry);
  // The video's reward: the slime the video was asked for unlocks without payment.
  void GrantRewardedSlime();

 private:
  SlimeList* list() const;
  void AfterUnlock();
  void Celebrate(const SlimeUIElement& entry);  // the reward moment for the slime just unlocked
  SlimeUIElement kept_;
  bool keptGem_ = false;
  SlimeUIElement rewarded_;  // the slime the last video was asked for
};

}  // namespace gx
