#include "game/economy/TimeDifference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace gx {

namespace {

// The top two bits give the kind of moment and the lower 62 the ticks, so the ticks mask is the
// complement of the two marks.
constexpr uint64_t kLocalMark = 0x8000'0000'0000'0000ull;
constexpr uint64_t kUtcMark = 0x4000'0000'0000'0000ull;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// 2 to the power 62, one more than the tick field can hold; adding or subtracting it wraps a
// negative count into the field and back.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
constexpr int64_t kTicksPerDay = 24 * Clock::kTicksPerHour;

bool InRange(int64_t ticks) { return ticks >= 0 && ticks <= Clock::kMaxTicks; }

}  // namespace

int64_t MomentFormat::EncodeLocal(int64_t utcTicks) {
  uint64_t ticks = static_cast<uint64_t>(utcTicks);
  // A zone ahead of UTC near the first day wraps below zero, as the platform's own form does.
  if (utcTicks < 0) ticks = static_cast<uint64_t>(kTicksCeiling + utcTicks);
  // The mask clears both kind bits first, so the result carries the local mark alone. The value is
  // negative as a signed number, hence the minus sign in the stored text.
  return static_cast<int64_t>((ticks & kTicksMask) | kLocalMark);
}

std::optional<int64_t> MomentFormat::DecodeToLocalTicks(int64_t stored) {
  const uint64_t bits = static_cast<uint64_t>(stored);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  if (bits & kLocalMark) {
    // A field within a day of the ceiling is a wrapped negative count: the ceiling minus 5 becomes
    // -5.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // Clamped only for the offset lookup, which needs a valid instant; the sum below uses the
    // unclamped ticks.
    const int64_t at = ticks < 0 ? 0 : ticks > Clock::kMaxTicks ? Clock::kMaxTicks : ticks;
    int64_t local = ticks + Clock::UtcOffsetTicks(at);
    // A local time just before the first day moves on by a day, so one hour below zero becomes
    // 23:00.
    if (local < 0) local += kTicksPerDay;
    if (!InRange(local)) return std::nullopt;
    return local;
  }
  if (!InRange(ticks)) return std::nullopt;
  // A UTC moment is shown in the device's zone like a local one; an unspecified one is taken as it is.
  if (!(bits & kUtcMark)) return ticks;
  const int64_t local = Clock::ToLocalTicks(ticks);
  if (!InRange(local)) return std::nullopt;
  return local;
}

std::optional<int64_t> MomentFormat::ParseDecimal(const std::string& text) {
  int64_t v = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first == last || *first == '+') return std::nullopt;
  const auto [end, err] = std::from_chars(first, last, v);
  // Parsing must use up the whole text: "12x" stops early and is refused, and a number past 64
  // bits sets the error.
  if (err != std::errc() || end != last) return std::nullopt;
  return v;
}

int64_t TimeDifference::currentDate = 0;

int TimeDifference::RoundedHours(int64_t fromLocalTicks, int64_t toLocalTicks) {
  // Converted before subtracting, so that distant moments cannot overflow a 64-bit integer.
  const double span = static_cast<double>(toLocalTicks) - static_cast<double>(fromLocalTicks);
  const float hours = static_cast<float>(span / static_cast<double>(Clock::kTicksPerHour));
  // The rounding mode in force is to nearest, ties to even.
  const float rounded = std::nearbyint(hours);
  // Converting a float beyond the int range is undefined, so the result is held within two
  // thousand million either way.
  constexpr float kLimit = 2.0e9f;
  if (rounded >= kLimit) return static_cast<int>(kLimit);
  if (rounded <= -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(rounded);
}

namespace {

std::optional<int64_t> ReadMoment(const std::string& key) {
  const std::optional<int64_t> stored = MomentFormat::ParseDecimal(Settings::GetString(key, ""));
  return stored ? MomentFormat::DecodeToLocalTicks(*stored) : std::nullopt;
}

// The latest UTC moment the game has seen: the clock now, or a later one it saw before (the
// clock set back). Kept beside the moments, so setting the clock to and fro gains nothing.
int64_t EffectiveUtcNow() {
  const int64_t now = Clock::UtcNowTicks();
  int64_t seen = now;
  if (Settings::HasKey(TimeDifference::kHighWaterKey)) {
    const std::optional<int64_t> stored =
        MomentFormat::ParseDecimal(Settings::GetString(TimeDifference::kHighWaterKey, ""));
    if (stored && *stored >= 0 && *stored <= Clock::kMaxTicks) seen = std::max(now, *stored);
  }
  if (seen == now) Settings::SetString(TimeDifference::kHighWaterKey, std::to_string(now));
  return seen;
}

}  // namespace

int TimeDifference::Check(const std::string& key, bool storeWhenMissing) {
  currentDate = Clock::ToLocalTicks(EffectiveUtcNow());
  if (Settings::HasKey(key) && !ReadMoment(key)) {
    // A damaged moment must not shut the gate for ever: it is dropped, so the gate is open now and
    // stays open until it is used, as one never used.
    Log::Warning("The stored moment under '" + key + "' is not a usable date ('" +
                 Settings::GetString(key, "").substr(0, 40) + "'): the gate opens");
    Settings::DeleteKey(key);
  }
  if (!Settings::HasKey(key)) {
    if (storeWhenMissing) SaveCurrentTime(key);
    return kMissingHours;
  }
  // A moment ahead of the latest time seen (an edited file) keeps the gate shut until then.
  return RoundedHours(*ReadMoment(key), currentDate);
}

int TimeDifference::CheckTimeDifference(const std::string& key) { return Check(key, true); }

int TimeDifference::CheckTimeDifference_NoDefaultSave(const std::string& key) { return Check(key, false); }

void TimeDifference::StoreCurrentTime(const std::string& key) {
  Settings::SetString(key, std::to_string(MomentFormat::EncodeLocal(EffectiveUtcNow())));
}

void TimeDifference::SaveCurrentTime(const std::string& key) {
  StoreCurrentTime(key);
  Settings::Save();
}

}  // namespace gx
