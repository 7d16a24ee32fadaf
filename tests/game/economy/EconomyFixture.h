// A fresh runtime for economy tests, with the wall clock frozen and the device's zone chosen per test.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {

// A UTC moment in ticks.
inline int64_t UtcTicks(int y, int mo, int d, int h = 0, int mi = 0) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  return Clock::kUnixEpochTicks + static_cast<int64_t>(timegm(&t)) * Clock::kTicksPerSecond;
}

class EconomyFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    const char* tz = std::getenv("TZ");
    if (tz) savedZone_ = tz;
    Clock::UseTestClock(UtcTicks(2026, 6, 1, 12));
  }
  void TearDown() override {
    Clock::UseRealClock();
    UseZone(savedZone_);
    CoreFixture::TearDown();
  }
  // The device's zone as the C library reads it (none: the system's).
  static void UseZone(const std::optional<std::string>& zone) {
    if (zone)
      setenv("TZ", zone->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void AdvanceHours(double h) { Clock::AdvanceTestClock(h * 3600.0); }

 private:
  std::optional<std::string> savedZone_;
};

}  // namespace gx::test
