// The slime's part of the economy: income from play, the lift reward and bubble pops paying into
// the wallet, and the coins and gems lying on the slime (spawned from templates, riding the sheet,
// pressing it while half sunk, emptied by a slime change). Lives on the slime's object.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/sim/SlimeEconomyLink.h"

namespace gx {

class SlimePhysics;

enum class CollectableType { Coin = 0, Gem = 1 };

class SlimeEconomy : public ComponentOf<SlimeEconomy>, public SlimeEconomyLink {
 public:
  static SlimeEconomy* Instance;

  bool isCurrencyActive = true;  // may drive the coin counter's "Gain"
  int lastPopCoins = 0;          // coins at the last counter pop
  float subCoins = 0;            // seconds of play not yet paid out
  float lastFingerUpCoinTime = 0;
  // Gains since the last pop beyond this pop the counter.
  static constexpr int kPopAfterCoins = 1100;

  Ref<GameObject> coinTemplate, gemTemplate;
  std::vector<Ref<GameObject>> coinsOnSlime, gemsOnSlime;  // oldest first
  // Where the coin (false) or gem (true) counter is on screen, which the scene fills from the
  // wallet bars; unset or none: the top corners.
  std::function<std::optional<Vector2>(bool gem)> counterScreenPoint;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemapRefs(CloneMap& map) override;

  // Coins in and out of the wallet: gains tripled while the coin-gain offer runs, payments never;
  // saved at once; the counter pops on every payment and after more than 1100 coins gained.
  void AddGoldCoins(int amount) override;
  void CalculateCoins(float velocityTotal) override;
  void LiftReward() override;
  bool CoinOfferActive() const override;
  void CollectableProbes(std::vector<CollectableProbe>& gems, std::vector<CollectableProbe>& coins) override;
  void OnChangeSlime() override;
  void HideCollectables() override;

  // One coin (0) or gem (1) rising out of the middle band of the sheet.
  void SpawnCollectable(int ObjEnumIden, bool dontAutoKill);
  // The oldest of that kind sinks away.
  void KillCollectable(int ObjEnumIden);
  // Drops it from the riders and the lists (matched by identity).
  void Forget(int instanceID, CollectableType type);

 private:
  SlimePhysics* slime() const;
  // The world point a collected coin or gem flies to.
  Vector3 counterWorld(bool gem) const;
};

}  // namespace gx
