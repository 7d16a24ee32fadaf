// The player's coins and gems, the one place their counts change. A change saturates at 0 and at
// the largest int, so no gain or payment can wrap a count; a spend the count cannot cover changes
// nothing and answers false. The counts are stored in the settings store under "Coins" and "Gems".
#pragma once

#include <cstdint>

namespace gx {

class Wallet {
 public:
  int CoinsCount() const { return coins_; }
  int GemsCount() const { return gems_; }

  // Adds, or takes away when negative, clamped to 0 .. the largest int; not saved.
  void AddCoins(int64_t amount);
  void AddGems(int64_t amount);
  // Takes exactly `cost` when the count holds it. A cost the count cannot cover, or a negative one
  // (logged), changes nothing and answers false.
  [[nodiscard]] bool SpendCoins(int64_t cost);
  [[nodiscard]] bool SpendGems(int64_t cost);
  // A count set outright, clamped: a stored count as read, or a test's starting purse.
  void SetCoins(int64_t value);
  void SetGems(int64_t value);

  // Reads both counts from the settings store. A missing count gets its first-time value, stored
  // (and the store saved) at once; a damaged one (negative, of another kind) is 0 with one warning.
  void Load(int firstTimeCoins, int firstTimeGems);
  // Stores both counts and saves the settings store; false when the save failed.
  bool Save() const;

  // `value` brought into 0 .. the largest int.
  static int Clamped(int64_t value);

 private:
  int coins_ = 0;
  int gems_ = 0;
};

}  // namespace gx
