// The test action that posts a push notification to this device, seven seconds from now.
#include <cstdio>
#include <ctime>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/Push.h"
#include "game/shell/GameManager.h"

namespace gx {

// Uses UTC whatever the device's time zone; the text itself carries no zone marker, so its reader
// has to know that.
std::string GameManager::SendAfterText(std::time_t utcSeconds) {
  // The universal full date and time with culture-neutral names: "Thursday, 17 December 2026 17:29:26".
  std::tm tm{};
  gmtime_r(&utcSeconds, &tm);
  char buf[64];
  static const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  // tm counts weekdays from Sunday as 0, months from January as 0 and years from 1900, so 4, 11
  // and 126 give Thursday, December and 2026. The longest text for a four-digit year is 37
  // characters, well inside the 64-byte buffer.
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d", days[tm.tm_wday % 7], tm.tm_mday,
                months[tm.tm_mon % 12], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

void GameManager::TestPushLocalNotif() {
  // The rest waits in this callback until the ids are handed over; an empty token ends it with
  // only a log line.
  Push::IdsAvailable([](const PushIds& ids) {
    if (ids.pushToken.empty()) {
      Log::Info("ERROR: Device is not registered.");
      return;
    }
    JsonWriter w(false);
    w.BeginObject();
    w.Key("contents").BeginObject().Key("en").Value("Test Message").EndObject();
    w.Key("include_player_ids").BeginArray().Value(ids.userId).EndArray();
    // The seven seconds count from when the ids arrive, not from the call to this method.
    w.Key("send_after").Value(SendAfterText(std::time(nullptr) + 7));
    w.EndObject();
    Log::Info("Posting test notification now.");
    Push::PostNotification(
        w.str(),
        [](const std::string& response) {
          Log::Info(
              std::string("Notification posted successful! Delayed by about 7 secounds to give you time to press the "
                          "home button to see a notification vs an in-app alert.\n") +
              response);
        },
        [](const std::string& response) { Log::Info("Notification failed to post:\n" + response); });
  });
}

}  // namespace gx
