// The reward wheel's turning and message, without its picture: the slowing is per frame, a reward of
// nothing leaves the line alone, and a second payout restarts the message.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/economy/FortuneWheel.h"
#include "game/economy/TimeDifference.h"
#include "game/shell/GameManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace gx::test {
namespace {

class WheelTest : public EconomyFixture {
 protected:
  FortuneWheel& Make(float step) {
    host = HeadlessHost({.step = step});
    LoadScene([this](Scene& s) {
      s.CreateGameObject("GameManager")->AddComponent<GameManager>();
      GameObject* line = s.CreateGameObject("ComeBackText");
      label = line->AddComponent<Text>();
      label->text = "Spin the wheel";
      wheel = s.CreateGameObject("FortuneWheel")->AddComponent<FortuneWheel>();
      wheel->ComeBackText = line;
    });
    host.Frame();
    return *wheel;
  }
  // Frames from the spin until the wheel stops.
  int SpinFrames() {
    wheel->Reset();
    wheel->SpinWheel();
    int frames = 0;
    while (wheel->state() != "stopped" && frames < 10000) {
      host.Frame();
      ++frames;
    }
    return frames;
  }
  FortuneWheel* wheel = nullptr;
  Text* label = nullptr;
};

TEST_F(WheelTest, TheSlowingIsBoundToFramesNotSeconds) {
  for (float fps : {60.0f, 30.0f}) {
    Random::InitState(7);
    Make(1 / fps);
    const int frames = SpinFrames();
    const float seconds = static_cast<float>(frames) / fps;
    // The fast phase of 2.5 .. 3.7 s, then 300 frames of slowing from 600 by 2 a frame.
    EXPECT_GE(seconds, 2.5f + 300 / fps - 0.1f) << fps;
    EXPECT_LE(seconds, 3.7f + 300 / fps + 0.1f) << fps;
    EXPECT_EQ(wheel->Speed, 0);
    EXPECT_EQ(TimeDifference::CheckTimeDifference_NoDefaultSave("WheelTimeDifference"), 0);
  }
}

TEST_F(WheelTest, AWheelSwitchedOffWhileItTurnsRestsAtOnceWhereItWouldHaveStopped) {
  // Where a spin left alone stops, and the same spin cut short in each phase.
  Random::InitState(11);
  Make(1 / 60.0f);
  SpinFrames();
  const float rest = wheel->angle();
  for (float after : {1.0f, 4.5f}) {  // fast, slowing
    SCOPED_TRACE(after);
    Random::InitState(11);
    Make(1 / 60.0f);
    wheel->Reset();
    wheel->SpinWheel();
    host.RunSeconds(after);
    ASSERT_GT(wheel->Speed, 0);
    wheel->gameObject()->SetActive(false);
    EXPECT_EQ(wheel->state(), "stopped");
    EXPECT_NEAR(wheel->angle(), rest, 0.5f);
    EXPECT_EQ(TimeDifference::CheckTimeDifference_NoDefaultSave("WheelTimeDifference"), 0);
    wheel->gameObject()->SetActive(true);
    host.RunSeconds(1);
    EXPECT_EQ(wheel->Speed, 0) << "it does not turn on when shown again";
    EXPECT_NEAR(wheel->angle(), rest, 0.5f);
  }
}

TEST_F(WheelTest, TheMessageAlternatesAndASecondPayoutRestartsIt) {
  Make(1 / 60.0f);
  wheel->RewardPlayer(0, 0);  // nothing won: the line stays, the alternation runs
  EXPECT_EQ(label->text, "Spin the wheel");
  host.RunSeconds(3.1f);
  EXPECT_EQ(label->text, FortuneWheel::kComeBack);
  host.RunSeconds(3);
  EXPECT_EQ(label->text, "Spin the wheel");
  wheel->RewardPlayer(50, 2);
  EXPECT_EQ(label->text, "You won 50 Coins and 2 Gems!");
  EXPECT_EQ(GameManager::Instance->wallet.CoinsCount(), 1550);
  EXPECT_EQ(GameManager::Instance->wallet.GemsCount(), 102);
  host.RunSeconds(3.1f);
  EXPECT_EQ(label->text, FortuneWheel::kComeBack);
  host.RunSeconds(63);  // 69 s in all: it ends on the win
  EXPECT_EQ(label->text, "You won 50 Coins and 2 Gems!");
  host.RunSeconds(10);
  EXPECT_EQ(label->text, "You won 50 Coins and 2 Gems!");
  EXPECT_EQ(FortuneWheel::WinText(0, 4), "You won 4 Gems!");
  EXPECT_EQ(FortuneWheel::WinText(25, 0), "You won 25 Coins!");
}

}  // namespace
}  // namespace gx::test
