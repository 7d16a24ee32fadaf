#include "game/economy/WalletAccess.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/shell/GameManager.h"

namespace gx::WalletAccess {

GameManager* Controller() { return GameManager::Instance; }

Wallet* Get() {
  GameManager* gm = Controller();
  return gm ? &gm->wallet : nullptr;
}

void SaveGame() {
  if (GameManager* gm = Controller()) gm->SaveGame();
}

void SetGain(const Ref<Animator>& anim, bool on) {
  // A counter that is not shown (the other bar is up) has nothing to animate.
  if (Animator* a = anim.get(); a && a->gameObject()->activeInHierarchy()) a->SetBool("Gain", on);
}

}  // namespace gx::WalletAccess
