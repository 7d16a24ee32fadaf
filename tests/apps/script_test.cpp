/*
 * Runs small input scripts through ScriptRunner on a headless host and checks what comes out and
 * on which frame. The hooks stand in for the application: they note pushed events and screenshots
 * with the current frame number and know a single tap target. Each test parses a text, and those
 * that run it install the runner and then step the host frame by frame.
 */
#include "apps/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessHost.h"

namespace gx {
namespace {

struct Seen {
  int frame;
  InputEvent e;
};

class ScriptTest : public ::testing::Test {
 protected:
  // Frame count, quit flag and hooks are shared by the whole process, and the tests compare
  // absolute frame numbers, so each starts from a reset.
  void SetUp() override {
    Engine::ClearHooks();
    Engine::ResetQuit();
    Time::Reset();
  }
  void TearDown() override { Engine::ClearHooks(); }
  ScriptHooks Hooks() {
    ScriptHooks h;
    h.pushEvent = [this](const InputEvent& e) { seen.push_back({Time::frameCount(), e}); };
    // Any name but PlayButton is not found, which is how the script below reaches its warning
    // about 'Missing'.
    h.findTapTarget = [](const std::string& n) -> std::optional<Vector2> {
      if (n == "PlayButton") return Vector2{100, 200};
      return std::nullopt;
    };
    h.screenshot = [this](const std::string& p) {
      shots.push_back(p + "@" + std::to_string(Time::frameCount()));
      return true;
    };
    return h;
  }
  std::vector<Seen> seen;
  std::vector<std::string> shots;
  HeadlessHost host;
};

TEST_F(ScriptTest, RejectsBadLinesWithTheirNumbers) {
  LogCapture log;
  // The drag fails for its last number, a length of 0 frames. All three bad lines must be logged,
  // so parsing has to go on after the first.
  EXPECT_FALSE(ScriptRunner::Parse("wait 2\nfly 1 2\ndrag 1 0 0 5 5 0\nkey Q down\n"));
  EXPECT_TRUE(log.ContainsSubstring("Script line 2"));
  EXPECT_TRUE(log.ContainsSubstring("Script line 3"));
  EXPECT_TRUE(log.ContainsSubstring("Script line 4"));
  EXPECT_TRUE(ScriptRunner::Parse("# comment\n\nwait 1\nkey Tab down\n"));
}

TEST_F(ScriptTest, DragTapWaitAndScreenshotLandOnTheRightFrames) {
  auto cmds = ScriptRunner::Parse(
      "down 0 10 10\nwait 2\nup 0\ndrag 3 0 0 30 60 3\ntap PlayButton\ntap Missing\nscreenshot a.png\nquit\n");
  ASSERT_TRUE(cmds);
  ScriptRunner runner(std::move(*cmds), Hooks());
  runner.Install();
  LogCapture log;
  // The cap of 20 frames keeps a script that never quits from hanging the test.
  for (int i = 0; i < 20 && !Engine::quitRequested(); ++i) host.Frame();
  using T = InputEvent::Type;
  std::vector<std::tuple<int, T, float, float>> got;
  for (auto& s : seen) got.emplace_back(s.frame, s.e.type, s.e.x, s.e.y);
  // The wait of 2 puts the up on frame 3, and the drag starts in that same frame. Its 3 steps each
  // move by (10, 20) on frames 4 to 6, with the release one frame later; the tap then takes frames
  // 8 and 9.
  std::vector<std::tuple<int, T, float, float>> want = {
      {1, T::FingerDown, 10, 10}, {3, T::FingerUp, 0, 0},       {3, T::FingerDown, 0, 0},
      {4, T::FingerMove, 10, 20}, {5, T::FingerMove, 20, 40},   {6, T::FingerMove, 30, 60},
      {7, T::FingerUp, 30, 60},   {8, T::FingerDown, 100, 200}, {9, T::FingerUp, 0, 0},
  };
  EXPECT_EQ(got, want);
  EXPECT_TRUE(log.ContainsSubstring("no active UI object named 'Missing'"));
  // Still frame 9, the frame of the tap's release: a tap without a target uses up no frame.
  EXPECT_EQ(shots, (std::vector<std::string>{"a.png@9"}));
  EXPECT_TRUE(Engine::quitRequested());
  EXPECT_TRUE(runner.finished());
}

TEST_F(ScriptTest, WaitSecondsUsesGameTimeAndStateIsJson) {
  std::string path = ::testing::TempDir() + "gloopix-script-state.json";
  auto cmds = ScriptRunner::Parse("waitsec 0.5\nstate " + path + "\n");
  ASSERT_TRUE(cmds);
  ScriptHooks h = Hooks();
  h.writeState = [](JsonWriter& w) { w.Key("slimeName").Value("DefaultGoo"); };
  ScriptRunner runner(std::move(*cmds), h);
  runner.Install();
  host.RunFrames(40);
  auto text = Files::ReadText(path);
  ASSERT_TRUE(text);
  JsonValue state;
  std::string error;
  ASSERT_TRUE(ParseJson(*text, state, error)) << error << "\n" << *text;
  ASSERT_TRUE(state.Find("frame") && state.Find("slimeName")) << *text;
  // The wait starts on frame 1 and 0.5 s is 30 frames at 60 per second, hence 31.
  EXPECT_EQ(state.Find("frame")->text, "31");
  EXPECT_EQ(state.Find("slimeName")->text, "DefaultGoo");
  Files::Delete(path);
}

}  // namespace
}  // namespace gx
