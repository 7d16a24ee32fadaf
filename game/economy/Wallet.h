// The player's coins and gems, held by the scene controller and stored in the settings store under
// "Coins" and "Gems". Every change is followed by a save (a collected coin's one-by-one payout
// saves at its end). Counts never go below 0 nor past the largest int.
#pragma once

#include "engine/core/Object.h"

namespace gx {

class Animator;
class GameManager;

namespace Wallet {
// The scene controller, or none.
GameManager* Controller();
// Adds without saving, clamped to 0 .. the largest int; nothing without a controller.
void AddCoins(int amount);
void AddGems(int amount);
void SaveGame();
int Clamped(long long value);
// A counter's gain animation on or off.
void SetGain(const Ref<Animator>& anim, bool on);
}  // namespace Wallet

}  // namespace gx
