// The wallet rules of the slime: AddGoldCoins with the offer's tripling and the counter pop, play
// income every counted frame and the lift reward.
#include <cstdint>
#include <string>

#include "engine/core/Time.h"
#include "game/economy/SlimeEconomy.h"
#include "game/economy/WalletAccess.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "game/wallet/Wallet.h"

namespace gx {

SlimeEconomy* SlimeEconomy::Instance = nullptr;

void SlimeEconomy::Awake() {
  Instance = this;
  if (SlimePhysics* s = slime()) s->economy = this;
}

void SlimeEconomy::Start() {
  if (SlimePhysics* s = slime()) s->economy = this;
  // Starts the pop count at the loaded balance. Left at 0, a wallet of 5000 coins would pop the
  // counter on its first small gain.
  if (const Wallet* w = WalletAccess::Get()) lastPopCoins = w->CoinsCount();
}

void SlimeEconomy::OnDestroy() {
  // Cleared only if still pointing here, so a late destroy does not cut off another instance that
  // has registered since.
  if (SlimePhysics* s = slime(); s && s->economy == this) s->economy = nullptr;
  if (Instance == this) Instance = nullptr;
}

void SlimeEconomy::RemapRefs(CloneMap& map) {
  map(coinTemplate);
  map(gemTemplate);
}

SlimePhysics* SlimeEconomy::slime() const { return gameObject()->GetComponent<SlimePhysics>(); }

bool SlimeEconomy::CoinOfferActive() const {
  const GameManager* gm = WalletAccess::Controller();
  return gm && gm->DoubleOfferEnabled;
}

void SlimeEconomy::AddGoldCoins(int amount) {
  GameManager* gm = WalletAccess::Controller();
  if (!gm) return;
  // Widened before the tripling, so a large amount cannot overflow an int. With the offer running
  // 10 becomes 30, while -500 stays -500.
  int64_t change = amount;
  if (amount > 0 && CoinOfferActive()) change *= 3;
  gm->wallet.AddCoins(change);
  gm->SaveGame();
  const int coins = gm->wallet.CoinsCount();
  // A gain of exactly 1100 since the last pop does not pop yet. The mark below moves even when
  // isCurrencyActive keeps the animation off.
  if (amount < 0 || static_cast<int64_t>(coins) - lastPopCoins > kPopAfterCoins) {
    if (isCurrencyActive) WalletAccess::SetGain(gm->UserCoinAnim, true);
    lastPopCoins = coins;
  }
}

void SlimeEconomy::CalculateCoins(float velocityTotal) {
  const SlimePhysics* s = slime();
  const bool fingerActive = s && s->sheet && s->sheet->isFingerActive;
  const bool helperShown = s && s->links.HelperItems && s->links.HelperItems->activeInHierarchy();
  // A finger on the sheet counts as play by itself; movement without one counts only above 2.5 and
  // while the helper items are hidden.
  const bool playing = fingerActive || (velocityTotal > 2.5f && !helperShown);
  GameManager* gm = WalletAccess::Controller();
  if (playing && gm) {
    subCoins += Time::deltaTime();
    // Pays once per full second, and a long frame pays several times: 2.3 pays twice and leaves
    // 0.3. The rest is kept while play pauses.
    while (subCoins > 1) {
      gm->wallet.AddGems(1);
      gm->SaveGame();
      AddGoldCoins(10);
      subCoins -= 1;
    }
  }
  if (isCurrencyActive && gm) WalletAccess::SetGain(gm->UserCoinAnim, playing);
}

void SlimeEconomy::LiftReward() {
  GameManager* gm = WalletAccess::Controller();
  // Pays at most once per half second of game time. A refused lift does not move the mark, so
  // quick lifts cannot postpone the next reward.
  if (!gm || Time::time() - lastFingerUpCoinTime <= 0.5f) return;
  gm->wallet.AddGems(1);
  gm->SaveGame();
  AddGoldCoins(10);
  lastFingerUpCoinTime = Time::time();
}

}  // namespace gx
