// Stand-in for the wallet until the scene controller holds it: the two counts, the coin change
// that saves them, and the save. To be replaced by the wallet proper.
#pragma once

#include <cstdint>

#include "engine/core/Settings.h"

namespace gx::WalletPlaceholder {

inline int64_t CoinsCount = 0;
inline int64_t GemsCount = 0;

inline void SaveGame() {
  Settings::SetInt("Coins", static_cast<int>(CoinsCount));
  Settings::SetInt("Gems", static_cast<int>(GemsCount));
  Settings::Save();
}
inline void Load() {
  CoinsCount = Settings::GetInt("Coins", 0);
  GemsCount = Settings::GetInt("Gems", 0);
}
inline void AddGoldCoins(int64_t amount) {
  CoinsCount += amount;
  SaveGame();
}

}  // namespace gx::WalletPlaceholder
