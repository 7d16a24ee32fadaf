/*
 * Gives the UTC date and the zone offset in ticks, from the system unless a test value is set. The
 * two are overridden separately, by testNow and testZone, and UseRealClock drops both.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace gx::Clock {

namespace {

std::optional<int64_t> testNow;
std::function<int64_t(int64_t)> testZone;

// Rounds down for negatives too: -1 / 10 gives -1 here, not 0, so a moment just before 1970 falls
// in the right second.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t DeviceOffsetTicks(int64_t utcTicks) {
  const std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
  std::tm local{};
  // A moment the C library cannot convert is treated as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

int64_t UtcNowTicks() {
  if (testNow) return *testNow;
  using namespace std::chrono;
  const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochTicks + static_cast<int64_t>(since) * 10;
}

int64_t UtcOffsetTicks(int64_t utcTicks) { return testZone ? testZone(utcTicks) : DeviceOffsetTicks(utcTicks); }

void UseTestClock(int64_t utcTicks) { testNow = utcTicks; }

void AdvanceTestClock(double seconds) {
  if (!testNow) testNow = UtcNowTicks();
  // Kept within the calendar: a step of any size cannot leave it (one that is not a number is none).
  const double step = seconds * static_cast<double>(kTicksPerSecond);
  if (std::isnan(step)) return;
  constexpr double kSpan = static_cast<double>(kMaxTicks);
  // Clamped before the cast, because converting a double outside the range of int64_t is
  // undefined.
  const int64_t ticks = static_cast<int64_t>(std::clamp(step, -kSpan, kSpan));
  *testNow = std::clamp<int64_t>(*testNow + ticks, 0, kMaxTicks);
}

void SetTestZone(std::function<int64_t(int64_t)> offsetTicks) { testZone = std::move(offsetTicks); }

void UseRealClock() {
  testNow.reset();
  testZone = nullptr;
}

bool IsTestClock() { return testNow.has_value(); }

}  // namespace gx::Clock
