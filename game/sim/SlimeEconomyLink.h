// How the slime's frame step reaches the wallet and the coins and gems lying on the slime without
// game/sim depending on the economy: the economy's slime component registers itself here.
#pragma once

#include <vector>

#include "game/sim/SimIO.h"

namespace gx {

class SlimeEconomyLink {
 public:
  virtual ~SlimeEconomyLink() = default;
  virtual void AddGoldCoins(int amount) = 0;
  // Income from play, with the sum of the vertices' velocity lengths.
  virtual void CalculateCoins(float velocityTotal) = 0;
  // A player's finger lifted this frame.
  virtual void LiftReward() = 0;
  // The coin-gain offer runs: play counts every frame.
  virtual bool CoinOfferActive() const = 0;
  // The coins and gems lying on the slime as the finger pass sees them, oldest first.
  virtual void CollectableProbes(std::vector<CollectableProbe>& gems, std::vector<CollectableProbe>& coins) = 0;
  // A new slime is being applied: nothing lying on the old one stays.
  virtual void OnChangeSlime() = 0;
  // Creation takes the stage: the coins and gems lying on the slime switch off.
  virtual void HideCollectables() = 0;
};

}  // namespace gx
