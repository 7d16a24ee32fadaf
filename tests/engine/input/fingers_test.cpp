// The finger list across frames: touch-down, movement, the lift frame, index reuse, taps shorter
// than a frame, touches that start over the UI, the mouse beside OS touches, focus loss.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessHost.h"

namespace gx {
namespace {

using T = InputEvent::Type;
constexpr int64_t kMouse = -1;

class FingersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ClearHooks();
    Input::Reset();
    Input::Install();
  }
  void TearDown() override {
    Engine::ClearHooks();
    Input::Reset();
  }
  static void Push(T type, int64_t id, float x, float y) {
    Input::PushEvent({.type = type, .finger = id, .x = x, .y = y});
  }
  // The finger of this frame with that index, or null.
  static const Finger* ByIndex(int index) {
    for (const Finger& f : Fingers::current())
      if (f.index == index) return &f;
    return nullptr;
  }
  static std::vector<int> Indices() {
    std::vector<int> out;
    for (const Finger& f : Fingers::current()) out.push_back(f.index);
    return out;
  }

  HeadlessHost host;
};

TEST_F(FingersTest, DownMoveAndLiftFrameByFrame) {
  Push(T::FingerDown, 7, 100, 200);
  host.Frame();
  ASSERT_EQ(Fingers::current().size(), 1u);
  Finger f = Fingers::current()[0];
  EXPECT_EQ(f.index, 0);
  EXPECT_TRUE(f.pressedDown());
  EXPECT_FALSE(f.lifts());
  EXPECT_EQ(f.startPos, Vector2(100, 200));
  EXPECT_EQ(f.lastPos, Vector2(100, 200));
  EXPECT_EQ(f.currentPos, Vector2(100, 200));

  // Several moves in one frame: the last one counts; last is where it was a frame ago.
  Push(T::FingerMove, 7, 110, 205);
  Push(T::FingerMove, 7, 130, 210);
  host.Frame();
  f = Fingers::current()[0];
  EXPECT_TRUE(f.isTouching && f.wasTouching);
  EXPECT_EQ(f.startPos, Vector2(100, 200));
  EXPECT_EQ(f.lastPos, Vector2(100, 200));
  EXPECT_EQ(f.currentPos, Vector2(130, 210));

  // A frame without events: still touching, no movement.
  host.Frame();
  f = Fingers::current()[0];
  EXPECT_EQ(f.lastPos, f.currentPos);
  EXPECT_FALSE(f.pressedDown());

  // The lift frame still lists the finger, where it was last seen (an up may carry no position).
  Push(T::FingerUp, 7, 0, 0);
  host.Frame();
  ASSERT_EQ(Fingers::current().size(), 1u);
  f = Fingers::current()[0];
  EXPECT_TRUE(f.lifts());
  EXPECT_EQ(f.lastPos, Vector2(130, 210));
  EXPECT_EQ(f.currentPos, Vector2(130, 210));

  host.Frame();
  EXPECT_TRUE(Fingers::current().empty());
}

TEST_F(FingersTest, IndicesStayUniqueAndTheLowestFreeOneIsReused) {
  Push(T::FingerDown, 10, 1, 1);
  Push(T::FingerDown, 11, 2, 2);
  host.Frame();
  EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));

  // In finger 0's lift frame its index is still taken.
  Push(T::FingerUp, 10, 1, 1);
  Push(T::FingerDown, 12, 3, 3);
  host.Frame();
  EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(ByIndex(0)->lifts());

  // Once it is gone, the next new finger takes 0; a backend id seen before is a new touch.
  Push(T::FingerDown, 10, 4, 4);
  host.Frame();
  EXPECT_EQ(Indices(), (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(ByIndex(0)->pressedDown());
  EXPECT_EQ(ByIndex(0)->startPos, Vector2(4, 4));
}

TEST_F(FingersTest, ATapWithinOneFrameTouchesForAFrameThenLifts) {
  Push(T::FingerDown, 3, 50, 60);
  Push(T::FingerMove, 3, 52, 61);
  Push(T::FingerUp, 3, 0, 0);
  host.Frame();
  ASSERT_EQ(Fingers::current().size(), 1u);
  EXPECT_TRUE(Fingers::current()[0].pressedDown());
  EXPECT_EQ(Fingers::current()[0].currentPos, Vector2(52, 61));

  // Events for the released id no longer reach it.
  Push(T::FingerMove, 3, 90, 90);
  host.Frame();
  ASSERT_EQ(Fingers::current().size(), 1u);
  EXPECT_TRUE(Fingers::current()[0].lifts());
  EXPECT_EQ(Fingers::current()[0].currentPos, Vector2(52, 61));

  host.Frame();
  EXPECT_TRUE(Fingers::current().empty());
}

TEST_F(FingersTest, StartedOverTheUIIsDecidedAtTouchDownOnly) {
  std::vector<Vector2> asked;
  Fingers::SetOverUITest([&](Vector2 p) {
    asked.push_back(p);
    return p.y > 900;  // a bar along the top of the screen
  });
  Push(T::FingerDown, 1, 10, 950);
  Push(T::FingerDown, 2, 10, 100);
  host.Frame();
  EXPECT_TRUE(ByIndex(0)->startedOverUI);
  EXPECT_FALSE(ByIndex(1)->startedOverUI);

  // Sliding onto or off the bar changes nothing; the game may mark a finger for the rest of its life.
  Push(T::FingerMove, 1, 10, 100);
  Push(T::FingerMove, 2, 10, 950);
  host.Frame();
  EXPECT_TRUE(ByIndex(0)->startedOverUI);
  EXPECT_FALSE(ByIndex(1)->startedOverUI);
  EXPECT_EQ(asked.size(), 2u);

  for (Finger& f : Fingers::current()) f.startedOverUI = true;
  host.Frame();
  EXPECT_TRUE(ByIndex(1)->startedOverUI);
}

TEST_F(FingersTest, TheMouseIsOneMoreFinger) {
  Push(T::FingerMove, kMouse, 5, 5);  // hovering is not touching
  host.Frame();
  EXPECT_TRUE(Fingers::current().empty());

  Push(T::FingerDown, kMouse, 20, 30);
  Push(T::FingerDown, 0, 200, 300);  // an OS touch whose id happens to be 0
  host.Frame();
  EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
  Push(T::FingerMove, kMouse, 25, 30);
  host.Frame();
  EXPECT_EQ(ByIndex(0)->currentPos, Vector2(25, 30));
  EXPECT_EQ(ByIndex(1)->currentPos, Vector2(200, 300));
}

TEST_F(FingersTest, LosingFocusLiftsEveryFingerAndKey) {
  Push(T::FingerDown, 1, 10, 10);
  Input::PushEvent({.type = T::KeyDown, .key = Key::LeftShift});
  host.Frame();
  Input::PushEvent({.type = T::Focus, .focused = false});
  host.Frame();
  ASSERT_EQ(Fingers::current().size(), 1u);
  EXPECT_TRUE(Fingers::current()[0].lifts());
  EXPECT_TRUE(Input::GetKeyUp(Key::LeftShift));
  EXPECT_FALSE(Input::GetKey(Key::LeftShift));
  Push(T::FingerUp, 1, 10, 10);  // the late up of the lost touch is ignored
  host.Frame();
  EXPECT_TRUE(Fingers::current().empty());
}

TEST_F(FingersTest, EventsFedEarlyInTheInputPhaseCountThisFrame) {
  // As the script runner does: it pushes its events from an input hook before the backend's.
  int frame = 0;
  Engine::AddHook(
      FramePhase::Input,
      [&] {
        if (++frame == 2) Push(T::FingerDown, 1, 5, 5);
      },
      HookOrder::ScriptInput);
  int seenAt = 0;
  Engine::AddHook(FramePhase::Input, [&] {
    if (!seenAt && !Fingers::current().empty()) seenAt = frame;
  });
  host.RunFrames(3);
  EXPECT_EQ(seenAt, 2);
}

TEST_F(FingersTest, WorldPointsAreInFrontOfTheMainCamera) {
  SceneManager::Register("fingers", [](Scene&) {});
  SceneManager::LoadScene("fingers");
  GameObject* go = NewGameObject("Main Camera");
  go->tag = "MainCamera";
  go->transform()->SetPosition(Vector3(1, 2, -10));
  Camera* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;  // the 960-pixel screen is 10 units high, 54 / 96 * 10 wide
  Push(T::FingerDown, 1, 270, 480);
  host.Frame();
  Push(T::FingerMove, 1, 270 + 96, 960);
  host.Frame();
  const Finger& f = Fingers::current()[0];
  auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; };
  EXPECT_PRED2(near, f.GetLastWorldPosition(10), Vector3(1, 2, 0));
  EXPECT_PRED2(near, f.GetWorldPosition(10), Vector3(2, 7, 0));

  cam->gameObject()->tag = "Untagged";
  EXPECT_EQ(f.GetWorldPosition(3), Vector3(366, 960, 3));
  SceneManager::UnloadAll();
}

}  // namespace
}  // namespace gx
