// Every setting the sliders allow leaves a sheet that comes back: pressed hard, dragged and let
// go at each corner of the ranges, the sheet is near its resting dome ten seconds after a reset.
// (With slack springs, tightness below 1, it stayed crumpled above 1 for good.)
#include <cmath>

#include "game/scenes/SlimePropertiesBox.h"
#include "tests/game/sim/SheetFixture.h"

namespace gx::test {
namespace {

class SliderRanges : public SheetTest {};

TEST_F(SliderRanges, EveryCornerRelaxesAfterAReset) {
  namespace box = SlimePropertiesBox;
  for (float speed : {box::kReturnForce.min, box::kReturnForce.max})
    for (float tightness : {box::kTightness.min, box::kTightness.max}) {
      SCOPED_TRACE(testing::Message() << "return force " << speed << ", tightness " << tightness);
      Random::InitState(1234);
      sheet.ApplyFixedPhysicsValues();
      sheet.Init();
      sheet.SpeedOfPhysics = speed;
      sheet.Tightness = tightness;
      sheet.TouchPressStrength = box::kFingerStrength.max;
      input.deltaTime = 1.0f / 30;
      int frame = 1;
      for (int i = 0; i < 30; ++i) StepWith({Finger(0, {0, 0}, {0, 0})}, frame++);
      for (int i = 0; i < 30; ++i)
        StepWith({Finger(0, {static_cast<float>(i) * 0.1f, 0}, {static_cast<float>(i + 1) * 0.1f, 0})}, frame++);
      StepWith({Finger(0, {3, 0}, {3, 0}, false, true)}, frame++);
      sheet.isResettingPhysics = true;
      for (int i = 0; i < 30; ++i) StepWith({}, frame++);
      sheet.isResettingPhysics = false;
      for (int i = 0; i < 300; ++i) StepWith({}, frame++);
      float maxZ = -INFINITY;
      for (const Vector3& p : *sheet.newPos) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        maxZ = std::max(maxZ, p.z);
      }
      EXPECT_LT(maxZ, 0.7f);  // a press reaches about 1.5, the resting dome is near 0
    }
}

}  // namespace
}  // namespace gx::test
