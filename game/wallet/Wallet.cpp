/*
 * Keeps two counts within 0 and the largest int, and moves them to and from the settings store.
 * Gains and outright values are clamped, while a spend is either taken whole or refused. Changes
 * stay in memory until Save, except that Load writes first-time values at once.
 */
#include "game/wallet/Wallet.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace gx {

namespace {

constexpr int64_t kMax = std::numeric_limits<int>::max();

// The sum of a count and any amount, clamped; the amount is first brought into +-kMax so the sum
// itself cannot overflow.
int Added(int count, int64_t amount) {
  // With a count of 5 and the most negative amount, the bound gives 5 - 2147483647, which fits
  // easily and clamps to 0.
  const int64_t bounded = amount > kMax ? kMax : amount < -kMax ? -kMax : amount;
  return Wallet::Clamped(count + bounded);
}

bool Spend(int& count, int64_t cost, const char* what) {
  // Subtracting a negative cost would raise the count.
  if (cost < 0) {
    Log::Warning(std::string("A negative price of ") + std::to_string(cost) + " " + what + " is refused");
    return false;
  }
  if (cost > count) return false;
  // The cast loses nothing, as cost is at most count here.
  count -= static_cast<int>(cost);
  return true;
}

// Sets `stored` but never clears it, so one flag can serve both counts.
int LoadCount(const char* key, int firstTimeValue, bool& stored) {
  const int firstTime = Wallet::Clamped(firstTimeValue);
  const std::string kind = Settings::KindOf(key);
  if (kind.empty()) {
    Settings::SetInt(key, firstTime);
    stored = true;
    return firstTime;
  }
  long long value = 0;
  bool damaged = kind != "int";
  if (kind == "int")
    value = Settings::GetInt(key);
  else if (kind == "float") {
    const float f = Settings::GetFloat(key);
    // The limit of 2.0e9 lies below the largest int, so the rounded value fits the cast at the
    // end. A stored 12.6 becomes 13, still with the warning; NaN, infinity or 3e9 becomes 0.
    value = std::isfinite(f) && std::fabs(f) < 2.0e9f ? std::llround(f) : 0;
  }
  if (value < 0) damaged = true, value = 0;
  if (damaged)
    Log::Warning(std::string("The stored wallet value '") + key + "' is not a count of its own; it is set to " +
                 std::to_string(value));
  return static_cast<int>(value);
}

}  // namespace

int Wallet::Clamped(int64_t value) {
  if (value < 0) return 0;
  if (value > kMax) return static_cast<int>(kMax);
  return static_cast<int>(value);
}

void Wallet::AddCoins(int64_t amount) { coins_ = Added(coins_, amount); }
void Wallet::AddGems(int64_t amount) { gems_ = Added(gems_, amount); }
bool Wallet::SpendCoins(int64_t cost) { return Spend(coins_, cost, "coins"); }
bool Wallet::SpendGems(int64_t cost) { return Spend(gems_, cost, "gems"); }
void Wallet::SetCoins(int64_t value) { coins_ = Clamped(value); }
void Wallet::SetGems(int64_t value) { gems_ = Clamped(value); }

void Wallet::Load(int firstTimeCoins, int firstTimeGems) {
  bool stored = false;
  coins_ = LoadCount("Coins", firstTimeCoins, stored);
  gems_ = LoadCount("Gems", firstTimeGems, stored);
  if (stored) Settings::Save();
}

bool Wallet::Save() const {
  Settings::SetInt("Coins", coins_);
  Settings::SetInt("Gems", gems_);
  return Settings::Save();
}

}  // namespace gx
