// The time gates: the stored moment format against values .NET's own date-time binary form wrote
// (Mono, committed under moments/), the rounding of hours, zones and daylight saving, damaged values.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/economy/Gifts.h"
#include "game/economy/TimeDifference.h"
#include "tests/game/economy/EconomyFixture.h"

namespace gx::test {
namespace {

class TimeGateTest : public EconomyFixture {};

// The test clock at a moment, as a new device that has never seen a later one.
void ClockAt(int64_t utcTicks) {
  Clock::UseTestClock(utcTicks);
  Settings::DeleteKey(TimeDifference::kHighWaterKey);
}

std::string MomentsFile(const std::string& name) {
  const char* src = std::getenv("GLOOPIX_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/game/economy/moments/" + name;
}

constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;

// Every line of a zone's fixture, checked with that zone as the device's.
class DotNetMoments : public TimeGateTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(DotNetMoments, MatchWhatTheFormatterWroteAndReads) {
  const auto [zone, file] = GetParam();
  UseZone(zone);
  std::ifstream in(MomentsFile(file));
  ASSERT_TRUE(in) << file;
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    std::istringstream w(line);
    std::string op;
    w >> op;
    if (op == "write") {
      int64_t utc = 0;
      std::string binary;
      w >> utc >> binary;
      ClockAt(utc);
      TimeDifference::SaveCurrentTime("Moment");
      EXPECT_EQ(Settings::GetString("Moment"), binary) << line;
    } else if (op == "read") {
      int64_t stored = 0;
      std::string ticks, kind;
      w >> stored >> ticks >> kind;
      const auto local = MomentFormat::DecodeToLocalTicks(stored);
      if (ticks == "error") {
        EXPECT_FALSE(local) << line;
        continue;
      }
      int64_t expected = std::stoll(ticks);
      // The formatter keeps a UTC value in UTC; the gates read every moment as local time.
      if (kind == "Utc") {
        expected = Clock::ToLocalTicks(expected);
        if (expected > Clock::kMaxTicks) {
          EXPECT_FALSE(local) << line;
          continue;
        }
      }
      ASSERT_TRUE(local) << line;
      // Before zones had rules (local mean time of the first day), zone libraries differ by seconds.
      const int64_t slack = expected < 2 * Clock::kTicksPerHour * 24 ? Clock::kTicksPerHour : 0;
      EXPECT_LE(std::llabs(*local - expected), slack) << line;
    } else if (op == "hours") {
      std::string from, to;
      int hours = 0;
      w >> from >> to >> hours;
      Settings::SetString("Moment", from);
      ClockAt(static_cast<int64_t>(static_cast<uint64_t>(std::stoll(to)) & kTicksMask));
      EXPECT_EQ(TimeDifference::CheckTimeDifference("Moment"), hours) << line;
    }
  }
  EXPECT_GT(lines, 30);
}

INSTANTIATE_TEST_SUITE_P(Zones, DotNetMoments,
                         ::testing::Values(std::pair{"Europe/Berlin", "europe_berlin.txt"},
                                           std::pair{"America/New_York", "america_new_york.txt"},
                                           std::pair{"Asia/Kolkata", "asia_kolkata.txt"}, std::pair{"UTC", "utc.txt"}));

TEST_F(TimeGateTest, HoursRoundHalvesToEvenAndSetTheGates) {
  UseZone("UTC");
  struct Case {
    double hours;
    int rounded;
    bool gift, spin, comeBack;
  } cases[] = {
      {1.49, 1, false, false, true},  {1.5, 2, false, true, false},
      {2.5, 2, false, true, false},   {22.0 + 29 / 60.0, 22, false, true, false},
      {22.5, 22, false, true, false}, {22.0 + 31 / 60.0, 23, true, true, false},
      {23.5, 24, true, true, false},
  };
  for (const Case& c : cases) {
    ClockAt(UtcTicks(2026, 6, 1, 0));
    TimeDifference::SaveCurrentTime(Gifts::kGiftKey);
    TimeDifference::SaveCurrentTime(Gifts::kWheelKey);
    AdvanceHours(c.hours);
    EXPECT_EQ(TimeDifference::CheckTimeDifference(Gifts::kGiftKey), c.rounded) << c.hours;
    EXPECT_EQ(Gifts::GiftReady(), c.gift) << c.hours;
    EXPECT_EQ(Gifts::SpinReady(), c.spin) << c.hours;
    EXPECT_EQ(Gifts::ShowComeBack(), c.comeBack) << c.hours;
  }
}

TEST_F(TimeGateTest, ElapsedTimeSurvivesAZoneChangeAndDaylightSavingShiftsIt) {
  // Written in Berlin, read in New York: the stored ticks are UTC, so 10 hours stay 10 hours.
  UseZone("Europe/Berlin");
  ClockAt(UtcTicks(2026, 6, 1, 0));
  TimeDifference::SaveCurrentTime("Moment");
  UseZone("America/New_York");
  AdvanceHours(10);
  EXPECT_EQ(TimeDifference::CheckTimeDifference("Moment"), 10);
  // 22 real hours across the spring change read as 23 local hours: the gift opens an hour early.
  UseZone("Europe/Berlin");
  ClockAt(UtcTicks(2026, 3, 28, 12));
  TimeDifference::SaveCurrentTime(Gifts::kGiftKey);
  AdvanceHours(22);
  EXPECT_EQ(TimeDifference::CheckTimeDifference(Gifts::kGiftKey), 23);
  // A rule of the test's own: an hour ahead from a moment on.
  const int64_t change = UtcTicks(2026, 6, 1, 6);
  Clock::SetTestZone([change](int64_t utc) { return utc >= change ? Clock::kTicksPerHour : 0; });
  ClockAt(UtcTicks(2026, 6, 1, 0));
  TimeDifference::SaveCurrentTime("Moment");
  AdvanceHours(12);
  EXPECT_EQ(TimeDifference::CheckTimeDifference("Moment"), 13);
}

TEST_F(TimeGateTest, AMissingMomentAnswers23AndOnlyTheFirstVariantStoresNow) {
  EXPECT_EQ(TimeDifference::CheckTimeDifference_NoDefaultSave("A"), 23);
  EXPECT_FALSE(Settings::HasKey("A"));
  EXPECT_EQ(TimeDifference::CheckTimeDifference("A"), 23);
  ASSERT_TRUE(Settings::HasKey("A"));
  EXPECT_EQ(TimeDifference::CheckTimeDifference("A"), 0);
  // A new player who only looks at the gift panel keeps the gift and the spin.
  EXPECT_TRUE(Gifts::GiftReady());
  EXPECT_TRUE(Gifts::SpinReady());
  EXPECT_FALSE(Settings::HasKey(Gifts::kGiftKey));
}

TEST_F(TimeGateTest, DamagedMomentsOpenTheGateOnceWithOneWarning) {
  for (const std::string bad : {"soon", "", "12 ", "+5", "99999999999999999999", "3155378976000000000"}) {
    Settings::SetString("Moment", bad);
    LogCapture log;
    EXPECT_EQ(TimeDifference::CheckTimeDifference_NoDefaultSave("Moment"), 23) << bad;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << bad;
    // Dropped: still open at the next look, without a second warning, until it is used.
    EXPECT_EQ(TimeDifference::CheckTimeDifference_NoDefaultSave("Moment"), 23) << bad;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << bad;
    TimeDifference::SaveCurrentTime("Moment");
    EXPECT_EQ(TimeDifference::CheckTimeDifference("Moment"), 0) << bad;
  }
  // Not text at all.
  Settings::SetInt("Moment", 5);
  EXPECT_EQ(TimeDifference::CheckTimeDifference("Moment"), 23);
  EXPECT_EQ(TimeDifference::CheckTimeDifference("Moment"), 0);
  // A readable moment far ahead (an edited file) is no damage: the gate stays shut.
  UseZone("UTC");
  Settings::SetString("Moment", std::to_string(MomentFormat::EncodeLocal(UtcTicks(2090, 1, 1))));
  LogCapture log;
  EXPECT_LT(TimeDifference::CheckTimeDifference("Moment"), -22);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// Steps of any size keep the test clock inside the calendar (no float-to-integer overflow).
TEST_F(TimeGateTest, HugeClockStepsStopAtTheCalendarsEnds) {
  for (auto [hours, at] : {std::pair{1e30, Clock::kMaxTicks}, std::pair{-1e30, int64_t{0}},
                           std::pair{1e15, Clock::kMaxTicks}, std::pair{-1e15, int64_t{0}}}) {
    ClockAt(UtcTicks(2026, 6, 1, 0));
    AdvanceHours(hours);
    EXPECT_EQ(Clock::UtcNowTicks(), at) << hours;
  }
  ClockAt(UtcTicks(2026, 6, 1, 0));
  AdvanceHours(std::nan(""));
  EXPECT_EQ(Clock::UtcNowTicks(), UtcTicks(2026, 6, 1, 0));
}

TEST_F(TimeGateTest, AClockSetBackKeepsTheGateShutUntilTheMomentPlusItsHours) {
  UseZone("UTC");
  TimeDifference::SaveCurrentTime(Gifts::kGiftKey);
  TimeDifference::SaveCurrentTime(Gifts::kWheelKey);
  AdvanceHours(-48);
  // Measured from the latest time seen, not from the clock.
  EXPECT_EQ(Gifts::GiftHours(), 0);
  EXPECT_FALSE(Gifts::GiftReady());
  EXPECT_FALSE(Gifts::SpinReady());
  AdvanceHours(48 + 22.4);
  EXPECT_FALSE(Gifts::GiftReady());
  AdvanceHours(0.2);
  EXPECT_TRUE(Gifts::GiftReady());
}

}  // namespace
}  // namespace gx::test
