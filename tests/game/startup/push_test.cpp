/*
 * Checks the wording of the send-after time and the test notification, from the device check
 * through the posted JSON to the log lines for success and refusal. The fake service supplies the
 * ids, keeps the posted text and answers at once, so a whole exchange ends within one call. The
 * service is installed globally, so it is set before each call and removed at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/Push.h"
#include "game/shell/GameManager.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class FakePush : public PushService {
 public:
  explicit FakePush(std::string token, bool accepts = true) : token_(std::move(token)), accepts_(accepts) {}
  std::string name() const override { return "fake"; }
  void Initialize(const std::string&) override {}
  // The player id is always present; an empty token alone makes the device count as unregistered.
  PushIds Ids() override { return {"player-1", token_}; }
  void Post(const std::string& n, std::function<void(const std::string&)> ok,
            std::function<void(const std::string&)> fail) override {
    posted = n;
    if (accepts_)
      ok(R"({"id":"n1"})");
    else
      fail(R"({"errors":["refused"]})");
  }
  // Push takes ownership of the fake, so the text is kept outside the instance where the test can
  // read it. It outlives each fake and has to be cleared before checking that nothing was posted.
  inline static std::string posted;

 private:
  std::string token_;
  bool accepts_;
};

using PushTest = CoreFixture;

TEST_F(PushTest, SendAfterReadsAsTheUniversalFullDateTime) {
  // The argument counts seconds from 1970: 1797528566 is 20804 whole days and 62966 s, which is
  // 17:29:26. 20804 divides by 7, so the weekday is the same Thursday as for 0.
  EXPECT_EQ(GameManager::SendAfterText(1797528566), "Thursday, 17 December 2026 17:29:26");
  EXPECT_EQ(GameManager::SendAfterText(0), "Thursday, 01 January 1970 00:00:00");
}

TEST_F(PushTest, TheTestNotificationNeedsARegisteredDevice) {
  {
    Push::SetService(std::make_unique<FakePush>(""));
    LogCapture log;
    FakePush::posted.clear();
    GameManager::TestPushLocalNotif();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ERROR: Device is not registered."));
    EXPECT_TRUE(FakePush::posted.empty());
  }
  for (bool accepts : {true, false}) {
    Push::SetService(std::make_unique<FakePush>("token", accepts));
    LogCapture log;
    GameManager::TestPushLocalNotif();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Posting test notification now."));
    JsonValue doc;
    std::string error;
    ASSERT_TRUE(ParseJson(FakePush::posted, doc, error)) << error;
    EXPECT_EQ(doc.Find("contents")->Find("en")->text, "Test Message");
    EXPECT_EQ(doc.Find("include_player_ids")->items.at(0).text, "player-1");
    // The first comma has to be the one followed by a blank, as in "Thursday, 17".
    EXPECT_EQ(doc.Find("send_after")->text.find(", "), doc.Find("send_after")->text.find(',')) << "weekday first";
    EXPECT_TRUE(accepts ? log.ContainsSubstring("Notification posted successful! Delayed by about 7 secounds")
                        : log.ContainsSubstring("Notification failed to post:") &&
                              log.ContainsSubstring("{\"errors\":[\"refused\"]}"));
  }
  Push::SetService(nullptr);
}

}  // namespace
}  // namespace gx::test
