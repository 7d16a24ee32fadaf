// The creation stages on a live slime: how long each takes with a finger stirring and without,
// and that every borrowed setting comes back however the flow is left (cancel in any stage,
// the creator going away with the scene).
#include <gtest/gtest.h>

#include "tests/game/create/CreationFixture.h"

namespace gx::test {
namespace {

TEST_F(CreationFlowTest, StagesRunTheirLengthWithAFingerAndWaitWithoutOne) {
  Make();
  Open();
  finger = true;
  creator->OnCreateProto("]Jelly");
  host.Frame();
  EXPECT_NEAR(SecondsOfStage(20), 2 + 3 * (10.0f / 3) / 2, 0.1f);  // pour, then three stirring parts
  creator->OnCreateColor(Color(1, 0, 0, 1));
  host.Frame();
  EXPECT_NEAR(SecondsOfStage(20), 1 + 2 * 2.5f, 0.1f);
  EXPECT_NEAR(creator->MixingLerpCol.r, 1, 1e-3f);

  // Without a finger: the base stands still after pouring, the colour creeps at 1/40 of the pace.
  finger = false;
  creator->OnCreateProto("]Jelly");
  EXPECT_EQ(SecondsOfStage(30), -1);
  EXPECT_EQ(slime->transform()->localPosition.z, Vector3(0, 0, 1.625f).z);
  finger = true;
  SecondsOfStage(20);
  finger = false;
  creator->OnCreateColor(Color(0, 0, 1, 1));
  const float start = Time::time();
  while (creator->stage == "color" && Time::time() - start < 20) host.Frame();
  EXPECT_EQ(creator->stage, "color");
  EXPECT_NEAR(creator->MixingLerpCol.b, 19 * 0.05f / 10, 0.005f);  // 19 s after the spot at 0.05 of 10
}

TEST_F(CreationFlowTest, ColourSkipOffersTheDecorationsAtOnceAndKeepsTheColour) {
  Make();
  Open();
  const Color before = creator->switchingMixCol;
  creator->OnCreateColorSkip();
  host.Frame();
  EXPECT_TRUE(creator->stage.empty());
  EXPECT_EQ(creator->switchingMixCol.r, before.r);
  EXPECT_EQ(BorrowedSettings::Take(*slime), own);
}

TEST_F(CreationFlowTest, CancelInAnyStageGivesBackEverySetting) {
  for (const char* stage : {"proto", "color", "children"}) {
    SCOPED_TRACE(stage);
    Make();
    Open();
    finger = true;
    creator->OnCreateProto("]Jelly");
    if (std::string(stage) != "proto") {
      SecondsOfStage(20);
      creator->OnCreateColor(Color(0, 1, 0, 1));
    }
    if (std::string(stage) == "children") {
      SecondsOfStage(20);
      creator->OnCreateChildren(")Stars");
    }
    host.RunSeconds(0.6f);
    if (std::string(stage) != "children") {  // a missing decoration record ends that stage at once
      EXPECT_EQ(creator->stage, stage);
      EXPECT_NE(BorrowedSettings::Take(*slime), own);
    }
    creator->OnCreateCancel();
    host.Frame();
    EXPECT_TRUE(creator->stage.empty());
    EXPECT_EQ(BorrowedSettings::Take(*slime), own);
    EXPECT_FALSE(creator->isCreatingSlimeModeActive);
    host.RunFrames(4);
    EXPECT_EQ(asked.back(), "DefaultGoo");  // three frames later the last used slime
  }
}

TEST_F(CreationFlowTest, LeavingTheSceneMidStageGivesBackEverySetting) {
  Make();
  Open();
  finger = true;
  creator->OnCreateProto("]Jelly");
  host.RunSeconds(3);
  ASSERT_EQ(creator->stage, "proto");
  Destroy(creator);
  host.Frame();
  EXPECT_EQ(BorrowedSettings::Take(*slime), own);
}

}  // namespace
}  // namespace gx::test
