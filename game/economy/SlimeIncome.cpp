// The wallet rules of the slime: AddGoldCoins with the offer's tripling and the counter pop, play
// income every counted frame, the lift reward, and the price format.
#include <cstdint>
#include <string>

#include "engine/core/Time.h"
#include "game/common/NumberFormat.h"
#include "game/economy/SlimeEconomy.h"
#include "game/economy/Wallet.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

SlimeEconomy* SlimeEconomy::Instance = nullptr;

void SlimeEconomy::Awake() {
  Instance = this;
  if (SlimePhysics* s = slime()) s->economy = this;
}

void SlimeEconomy::Start() {
  if (SlimePhysics* s = slime()) s->economy = this;
  if (GameManager* gm = Wallet::Controller()) lastPopCoins = gm->CoinsCount;
}

void SlimeEconomy::OnDestroy() {
  if (SlimePhysics* s = slime(); s && s->economy == this) s->economy = nullptr;
  if (Instance == this) Instance = nullptr;
}

void SlimeEconomy::RemapRefs(CloneMap& map) {
  map(coinTemplate);
  map(gemTemplate);
}

SlimePhysics* SlimeEconomy::slime() const { return gameObject()->GetComponent<SlimePhysics>(); }

bool SlimeEconomy::CoinOfferActive() const { return Wallet::Controller() && Wallet::Controller()->DoubleOfferEnabled; }

void SlimeEconomy::AddGoldCoins(int amount) {
  GameManager* w = Wallet::Controller();
  if (!w) return;
  int64_t change = amount;
  if (amount > 0 && CoinOfferActive()) change *= 3;
  w->CoinsCount = Wallet::Clamped(static_cast<int64_t>(w->CoinsCount) + change);
  w->SaveGame();
  if (amount < 0 || static_cast<int64_t>(w->CoinsCount) - lastPopCoins > kPopAfterCoins) {
    if (isCurrencyActive) Wallet::SetGain(w->UserCoinAnim, true);
    lastPopCoins = w->CoinsCount;
  }
}

void SlimeEconomy::CalculateCoins(float velocityTotal) {
  const SlimePhysics* s = slime();
  const bool fingerActive = s && s->sheet && s->sheet->isFingerActive;
  const bool helperShown = s && s->links.HelperItems && s->links.HelperItems->activeInHierarchy();
  const bool playing = fingerActive || (velocityTotal > 2.5f && !helperShown);
  GameManager* w = Wallet::Controller();
  if (playing && w) {
    subCoins += Time::deltaTime();
    while (subCoins > 1) {
      Wallet::AddGems(1);
      w->SaveGame();
      AddGoldCoins(10);
      subCoins -= 1;
    }
  }
  if (isCurrencyActive && w) Wallet::SetGain(w->UserCoinAnim, playing);
}

void SlimeEconomy::LiftReward() {
  GameManager* w = Wallet::Controller();
  if (!w || Time::time() - lastFingerUpCoinTime <= 0.5f) return;
  Wallet::AddGems(1);
  w->SaveGame();
  AddGoldCoins(10);
  lastFingerUpCoinTime = Time::time();
}

std::string SlimeEconomy::DisplayCoinFormat(long long n) { return gx::DisplayCoinFormat(n); }

}  // namespace gx
