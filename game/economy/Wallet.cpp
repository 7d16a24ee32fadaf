#include "game/economy/Wallet.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace gx {

Wallet* Wallet::Instance = nullptr;

namespace {

int LoadCount(const char* key, int firstTime) {
  const std::string kind = Settings::KindOf(key);
  if (kind.empty()) {
    Settings::SetInt(key, firstTime);
    Settings::Save();
    return firstTime;
  }
  long long value = 0;
  bool damaged = false;
  if (kind == "int") {
    value = Settings::GetInt(key);
  } else if (kind == "float") {
    const float f = Settings::GetFloat(key);
    damaged = true;
    value = std::isfinite(f) && std::fabs(f) < 2.0e9f ? std::llround(f) : 0;
  } else {
    damaged = true;
  }
  if (value < 0) damaged = true;
  const int count = damaged && (value < 0 || kind == "text") ? 0 : Wallet::Clamped(value);
  if (damaged)
    Log::Warning(std::string("The stored wallet value '") + key + "' is not a count of its own; it is set to " +
                 std::to_string(count));
  return count;
}

}  // namespace

void Wallet::Awake() {
  Instance = this;
  Load();
}

void Wallet::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Wallet::RemapRefs(CloneMap& map) {
  map(UserCoinAnim);
  map(UserGemAnim);
}

void Wallet::Load() {
  CoinsCount = LoadCount("Coins", firstTimeCoins);
  GemsCount = LoadCount("Gems", firstTimeGems);
}

void Wallet::SaveGame() {
  Settings::SetInt("Coins", CoinsCount);
  Settings::SetInt("Gems", GemsCount);
  Settings::Save();
}

int Wallet::Clamped(long long value) {
  if (value < 0) return 0;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

void Wallet::AddCoins(int amount) { CoinsCount = Clamped(static_cast<long long>(CoinsCount) + amount); }

void Wallet::AddGems(int amount) { GemsCount = Clamped(static_cast<long long>(GemsCount) + amount); }

void Wallet::SetGain(const Ref<Animator>& anim, bool on) {
  if (Animator* a = anim.get()) a->SetBool("Gain", on);
}

}  // namespace gx
