// The wall clock and the device's time zone, the one source of real dates for the game's time gates.
// Natively and on the web the date comes from the system clock and the zone from the C library (the
// browser's zone on the web). A test clock replaces the date (tests and scripts set and advance it);
// the zone stays the device's unless a test gives a rule of its own.
#pragma once

#include <cstdint>
#include <functional>

namespace gx::Clock {

// 100-nanosecond ticks since 0001-01-01 00:00:00 UTC.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

int64_t UtcNowTicks();
// How far the device's local time is ahead of UTC at a UTC moment, in ticks (daylight saving included).
int64_t UtcOffsetTicks(int64_t utcTicks);
inline int64_t ToLocalTicks(int64_t utcTicks) { return utcTicks + UtcOffsetTicks(utcTicks); }

// Freezes the date at a UTC moment; it moves only through AdvanceTestClock from then on.
void UseTestClock(int64_t utcTicks);
// Moves the test clock by a number of seconds (negative: backwards). Starts one at the current real
// date when none runs.
void AdvanceTestClock(double seconds);
// A zone rule for tests: the offset for a UTC moment. Empty: the device's zone.
void SetTestZone(std::function<int64_t(int64_t utcTicks)> offsetTicks);
// The system clock and the device's zone again.
void UseRealClock();
bool IsTestClock();

}  // namespace gx::Clock
