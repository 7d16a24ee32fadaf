// The sheet's rest: a dent still creeps back visibly, then once nothing moves by the tolerance over
// the window the sheet stops exactly where it is, and a finger or a change of its tuning wakes it.
// Left alone for a while it settles: no more bubbles, and it runs ahead on its own path to the rest.
#include <cmath>

#include "tests/game/sim/SheetFixture.h"

namespace gx::test {
namespace {

class Rest : public SheetTest {
 protected:
  // Presses the middle for 10 frames and lifts; returns the next frame number.
  int PressAndLift(int frame) {
    for (int k = 0; k < 10; ++k) StepWith({Finger(0, {0, 0}, {0, 0})}, frame++);
    StepWith({Finger(0, {0, 0}, {0, 0}, false, true)}, frame++);
    return frame;
  }
  float Depth(int x, int y) const {
    const size_t i = static_cast<size_t>(sheet.vindex(x, y));
    return (*sheet.newPos)[i].z - sheet.PositionOriginal[i].z;
  }
};

TEST_F(Rest, ADentCreepsBackThenTheSheetStopsUntilSomethingWakesIt) {
  constexpr float kTolerance = 0.01f;
  input.restMotion = kTolerance;
  int frame = PressAndLift(1);
  const float dent = Depth(20, 19);
  ASSERT_GT(dent, 0.5f);
  while (!sheet.atRest() && frame < 3000) StepWith({}, frame++);
  ASSERT_TRUE(sheet.atRest()) << "still moving after " << frame << " frames";
  EXPECT_LT(std::fabs(Depth(20, 19)), 0.5f * dent) << "came to rest before the dent crept back";
  EXPECT_GT(frame, 11 + SlimeSheet::kRestWindow);

  const std::vector<Vector3> still = *sheet.newPos;
  const int writes = hooks.meshWrites;
  for (int k = 0; k < 100; ++k) StepWith({}, frame++);
  EXPECT_TRUE(SameBits(*sheet.newPos, still));
  EXPECT_EQ(hooks.meshWrites, writes);
  for (const VectorData& v : sheet.VectorDataSet) EXPECT_EQ(v.velocity.sqrMagnitude(), 0);

  // A finger wakes it (and it settles again); so does a new tightness from the slider.
  frame = PressAndLift(frame);
  EXPECT_FALSE(sheet.atRest());
  EXPECT_GT(hooks.meshWrites, writes);
  while (!sheet.atRest() && frame < 6000) StepWith({}, frame++);
  ASSERT_TRUE(sheet.atRest());
  sheet.OnTightnessChange(0.5f);
  StepWith({}, frame++);
  EXPECT_FALSE(sheet.atRest());
}

TEST_F(Rest, LeftAloneItRunsAheadOnItsOwnPathAndRestsSooner) {
  // The same dent twice: once settling after half a second, once creeping frame by frame.
  SlimeSheet& plain = sheet;
  SlimeSheet settling;
  settling.ApplyFixedPhysicsValues();
  settling.Init();
  FrameInput in = input;
  in.restMotion = 0.01f;
  in.settleSeconds = 0.5f;
  int frame = 1;
  for (int k = 0; k < 10; ++k, ++frame) {
    const SimFinger f[] = {Finger(0, {0, 0}, {0, 0}, k < 9, true)};
    in.fingers = f;
    in.frame = frame;
    settling.Step(in, hooks, sounds);
    StepWith({f[0]}, frame);
  }
  in.fingers = {};
  int settled = 0;
  while (!settling.atRest() && settled < 3000) {
    in.frame = frame + settled++;
    settling.Step(in, hooks, sounds);
  }
  ASSERT_TRUE(settling.atRest());

  input.restMotion = 0.01f;
  int crept = 0;
  while (!plain.atRest() && crept < 5000) StepWith({}, frame + crept++);
  ASSERT_TRUE(plain.atRest());
  EXPECT_LT(settled, crept / 3) << "settling saves most of the creep";

  // Where the settled sheet stopped, the creeping one passed (to the bit): no shortcut, no jump.
  SlimeSheet replay;
  replay.ApplyFixedPhysicsValues();
  replay.Init();
  FrameInput plainIn = input;
  plainIn.restMotion = 0;
  frame = 1;
  for (int k = 0; k < 10; ++k, ++frame) {
    const SimFinger f[] = {Finger(0, {0, 0}, {0, 0}, k < 9, true)};
    plainIn.fingers = f;
    plainIn.frame = frame;
    replay.Step(plainIn, hooks, sounds);
  }
  plainIn.fingers = {};
  bool passed = false;
  for (int k = 0; k < 5000 && !passed; ++k) {
    plainIn.frame = frame++;
    replay.Step(plainIn, hooks, sounds);
    passed = SameBits(*replay.newPos, *settling.newPos);
  }
  EXPECT_TRUE(passed);
}

TEST_F(Rest, BubblesStopRisingOnceTheSheetSettlesAndComeBackWithATouch) {
  sheet.BubbleFrequency = 1;  // an attempt every frame
  input.settleSeconds = 0.5f;
  auto bubblesOver = [&](int frames, int& frame) {
    int plays = 0;
    for (int k = 0; k < frames; ++k) {
      sounds.bubble.isPlaying = false;
      sounds.bubble.plays = 0;
      StepWith({}, frame++);
      plays += sounds.bubble.plays;
    }
    return plays;
  };
  int frame = 1;
  EXPECT_GT(bubblesOver(25, frame), 0);
  bubblesOver(10, frame);  // past half a second untouched
  EXPECT_EQ(bubblesOver(200, frame), 0);
  StepWith({Finger(0, {0, 0}, {0, 0})}, frame++);
  StepWith({Finger(0, {0, 0}, {0, 0}, false, true)}, frame++);
  EXPECT_GT(bubblesOver(25, frame), 0);
}

TEST_F(Rest, WithoutAToleranceTheSheetNeverRests) {
  int frame = PressAndLift(1);
  for (int k = 0; k < 1500; ++k) StepWith({}, frame++);
  EXPECT_FALSE(sheet.atRest());
}

}  // namespace
}  // namespace gx::test
