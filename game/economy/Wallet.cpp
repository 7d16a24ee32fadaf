/*
 * Changes the coin and gem counts held by the scene controller, keeping them within the range of
 * an int, and passes on saves and the counter animation; without a controller, changes and saves
 * do nothing.
 */
#include "game/economy/Wallet.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/shell/GameManager.h"

namespace gx::Wallet {

GameManager* Controller() { return GameManager::Instance; }

// Takes a wider type so callers can add first and clamp after: -5 becomes 0, and a sum past the
// largest int stays at that int.
int Clamped(long long value) {
  if (value < 0) return 0;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

void AddCoins(int amount) {
  if (GameManager* gm = Controller()) gm->CoinsCount = Clamped(static_cast<long long>(gm->CoinsCount) + amount);
}

void AddGems(int amount) {
  // Widened before adding, as an int sum could overflow before the clamp saw it.
  if (GameManager* gm = Controller()) gm->GemsCount = Clamped(static_cast<long long>(gm->GemsCount) + amount);
}

void SaveGame() {
  if (GameManager* gm = Controller()) gm->SaveGame();
}

void SetGain(const Ref<Animator>& anim, bool on) {
  // A counter that is not shown (the other bar is up) has nothing to animate.
  if (Animator* a = anim.get(); a && a->gameObject()->activeInHierarchy()) a->SetBool("Gain", on);
}

}  // namespace gx::Wallet
