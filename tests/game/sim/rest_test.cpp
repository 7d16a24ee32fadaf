// The sheet's rest: a dent still creeps back visibly, then once nothing moves by the tolerance over
// the window the sheet stops exactly where it is, and a finger or a change of its tuning wakes it.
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

TEST_F(Rest, WithoutAToleranceTheSheetNeverRests) {
  int frame = PressAndLift(1);
  for (int k = 0; k < 1500; ++k) StepWith({}, frame++);
  EXPECT_FALSE(sheet.atRest());
}

}  // namespace
}  // namespace gx::test
