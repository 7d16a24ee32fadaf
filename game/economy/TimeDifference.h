// Stored moments and whole hours since them: the basis of the daily gift, the wheel's two-hour
// gate and the coin-gain offer's record. A moment is the decimal text of a signed 64-bit date
// value: a local moment is its UTC tick count with bit 63 set (bit pair 10 local, 01 UTC,
// 00 unspecified), read back in the device's current time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gx {

namespace MomentFormat {
// The stored value of a local moment at a UTC instant.
int64_t EncodeLocal(int64_t utcTicks);
// The local date-time (ticks) a stored value stands for; none when it is no date at all.
std::optional<int64_t> DecodeToLocalTicks(int64_t stored);
// Signed decimal, nothing else around it; none for anything else or a value past 64 bits.
std::optional<int64_t> ParseDecimal(const std::string& text);
}  // namespace MomentFormat

class TimeDifference {
 public:
  // The current local time (ticks) as read by the last check.
  static int64_t currentDate;

  // Whole hours since the moment under `key`, measured from the latest time the game has seen
  // (the clock set back does not count; a moment ahead of it gives negative hours, a shut gate);
  // with no moment stored yet, stores now and returns 23. A damaged moment is dropped: open.
  static int CheckTimeDifference(const std::string& key);
  // The same, but a missing moment returns 23 and stores nothing.
  static int CheckTimeDifference_NoDefaultSave(const std::string& key);
  // Stores now (the latest time the game has seen) under `key` and saves; Store leaves the save to
  // the caller, so the moment is kept in the same write as what it paid.
  static void SaveCurrentTime(const std::string& key);
  static void StoreCurrentTime(const std::string& key);

  // Hours between two local tick counts, narrowed to single precision and rounded half to even.
  static int RoundedHours(int64_t fromLocalTicks, int64_t toLocalTicks);

  static constexpr int kMissingHours = 23;
  // The latest UTC moment the game has seen (ticks, decimal), kept in the settings store.
  static constexpr const char* kHighWaterKey = "ClockHighWater";

 private:
  static int Check(const std::string& key, bool storeWhenMissing);
};

}  // namespace gx
