// The player's coins and gems, stored in the settings store under "Coins" and "Gems". Loaded once
// when the main scene starts; every change is followed by SaveGame (a collected coin's one-by-one
// payout saves at its end). Counts never go below 0 nor past the largest int.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gx {

class Animator;

class Wallet : public ComponentOf<Wallet> {
 public:
  static Wallet* Instance;

  int CoinsCount = 0;
  int GemsCount = 0;
  int firstTimeCoins = 1500;
  int firstTimeGems = 100;
  // The counters' icons; both have a bool "Gain" that plays their gain animation while true.
  Ref<Animator> UserCoinAnim, UserGemAnim;

  void Awake() override;
  void OnDestroy() override;
  void RemapRefs(CloneMap& map) override;

  // Reads both keys; a missing key gets its default stored at once, a damaged one is clamped to 0.
  void Load();
  void SaveGame();
  // Adds without saving, clamped to 0 .. the largest int.
  void AddCoins(int amount);
  void AddGems(int amount);
  static int Clamped(long long value);
  static void SetGain(const Ref<Animator>& anim, bool on);
};

}  // namespace gx
