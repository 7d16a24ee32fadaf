// Key states: held, down and up frames, and presses shorter than a frame; typed text in order.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessHost.h"

namespace gx {
namespace {

using T = InputEvent::Type;

class KeysTest : public ::testing::Test {
 protected:
  // Input and Engine are reached through static calls, so their state outlives a test; it is reset
  // here before Install, and again in TearDown so that nothing reaches the next test.
  void SetUp() override {
    Engine::ClearHooks();
    Input::Reset();
    Input::Install();
  }
  void TearDown() override {
    Engine::ClearHooks();
    Input::Reset();
  }
  static void Push(T type, Key key) { Input::PushEvent({.type = type, .key = key}); }
  // (held, down, up) of a key this frame.
  static std::tuple<bool, bool, bool> State(Key k) {
    return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)};
  }

  HeadlessHost host;
};

TEST_F(KeysTest, HoldAndRelease) {
  // The round's last frame leaves the key idle, with all three flags false, before the next key is
  // tried.
  for (Key k : {Key::Tab, Key::R, Key::LeftShift, Key::LeftControl}) {
    Push(T::KeyDown, k);
    host.Frame();
    EXPECT_EQ(State(k), std::make_tuple(true, true, false));
    Push(T::KeyDown, k);  // auto-repeat is no new press
    host.Frame();
    EXPECT_EQ(State(k), std::make_tuple(true, false, false));
    Push(T::KeyUp, k);
    host.Frame();
    EXPECT_EQ(State(k), std::make_tuple(false, false, true));
    host.Frame();
    EXPECT_EQ(State(k), std::make_tuple(false, false, false));
  }
  EXPECT_FALSE(Input::GetKey(Key::None));
}

TEST_F(KeysTest, APressWithinOneFrameIsSeenDownThenUp) {
  // Both Tab events arrive before the frame, yet the release must be held back to the next one, or
  // code that polls once a frame would miss the press. R, still held, shows the ordinary second
  // frame beside it.
  Push(T::KeyDown, Key::Tab);
  Push(T::KeyUp, Key::Tab);
  Push(T::KeyDown, Key::R);
  host.Frame();
  EXPECT_EQ(State(Key::Tab), std::make_tuple(true, true, false));
  EXPECT_EQ(State(Key::R), std::make_tuple(true, true, false));
  host.Frame();
  EXPECT_EQ(State(Key::Tab), std::make_tuple(false, false, true));
  EXPECT_EQ(State(Key::R), std::make_tuple(true, false, false));
}

TEST_F(KeysTest, TypedTextKeepsItsOrderWithBackspaceAndReturnAmongItForOneFrame) {
  // Backspace and Return come as key events but must join the text as \b and \n at their place in
  // the queue; the key-up adds nothing.
  Input::PushEvent({.type = T::Text, .text = "ab"});
  Push(T::KeyDown, Key::Backspace);
  Push(T::KeyUp, Key::Backspace);
  Input::PushEvent({.type = T::Text, .text = "\xc3\xa9"});  // one character, two bytes
  Push(T::KeyDown, Key::Return);
  host.Frame();
  EXPECT_EQ(Input::inputString(), "ab\b\xc3\xa9\n");
  // No event came in between, so the text must not carry over.
  host.Frame();
  EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace gx
