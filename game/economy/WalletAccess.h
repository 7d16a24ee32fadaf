// How the economy reaches the wallet: the scene controller that holds it, its wallet and its save,
// and the counters' gain animation. Every change of the counts goes through the wallet itself.
#pragma once

#include "engine/core/Object.h"

namespace gx {

class Animator;
class GameManager;
class Wallet;

namespace WalletAccess {
// The scene controller, or none.
GameManager* Controller();
// Its wallet, or none.
Wallet* Get();
// Stores the wallet and saves the settings store; nothing without a controller.
void SaveGame();
// A counter's gain animation on or off.
void SetGain(const Ref<Animator>& anim, bool on);
}  // namespace WalletAccess

}  // namespace gx
