// Bubbles and the movement sound.
#include <algorithm>

#include "tests/game/sim/SheetFixture.h"

namespace gx::test {
namespace {

using Bubbles = SheetTest;

// Checks how bubbles are placed on the sheet and how loud the movement sound gets. The bubble
// tests set a frequency, call MakeBubbles directly and then read the marks and heights it left in
// VectorDataSet and newPos. A standing bubble is recognised by the childBubbles its centre vertex
// holds, which is what Centres collects. The volume test goes through StepWith instead, because
// the volume depends on how far a finger moved in the step.
TEST_F(Bubbles, FrequencyToOdds) {
  struct Case {
    float frequency;
    int odds;
  };
  // The odds fall linearly with the frequency, as (1 - frequency) * 250: 0.96 gives 0.04 * 250 =
  // 10, and 1 gives 0.
  for (const Case& c : {Case{1, 0}, Case{0.96f, 10}, Case{0.5f, 125}, Case{0, 250}})
    EXPECT_EQ(SlimeSheet::BubbleOdds(c.frequency), c.odds) << c.frequency;
}

std::vector<int> Centres(const SlimeSheet& s) {
  std::vector<int> out;
  for (size_t i = 0; i < s.VectorDataSet.size(); ++i)
    if (s.VectorDataSet[i].childBubbles) out.push_back(static_cast<int>(i));
  return out;
}

TEST_F(Bubbles, StandingBubblesKeepAwayFromTheBorderAndFromEachOther) {
  sheet.BubbleFrequency = 1;
  sheet.PersistentBubbles = true;
  // At frequency 1 the odds are 0, and 200 calls give the sheet time to fill up, so the spacing
  // rules are tried on a crowded sheet.
  for (int f = 0; f < 200; ++f) sheet.MakeBubbles(hooks, sounds.bubble);
  const std::vector<int> centres = Centres(sheet);
  ASSERT_GT(centres.size(), 5u);
  for (int c : centres) {
    const int x = c % sheet.LimitX, y = c / sheet.LimitX;
    EXPECT_TRUE(x >= 3 && x <= sheet.LimitX - 4 && y >= 3 && y <= sheet.LimitY - 4) << x << "," << y;
    EXPECT_EQ((*sheet.newPos)[static_cast<size_t>(c)].z, -0.5f);
    for (int o : centres) {
      if (o == c) continue;
      // Being more than 3 apart on one axis is enough: centres at (10, 10) and (14, 10) may
      // coexist, while (10, 10) and (13, 13) may not.
      EXPECT_TRUE(std::abs(o % sheet.LimitX - x) > 3 || std::abs(o / sheet.LimitX - y) > 3);
    }
    EXPECT_EQ((*sheet.newPos)[static_cast<size_t>(c + 1)].z, 0.5f);  // direct neighbours sink
    EXPECT_EQ((*sheet.newPos)[static_cast<size_t>(c + sheet.LimitX + 1)].z, 0.3f);
    EXPECT_TRUE(sheet.VectorDataSet[static_cast<size_t>(c + sheet.LimitX + 1)].isCurFixed);
  }
  EXPECT_GE(sounds.bubble.plays, 1);
  EXPECT_TRUE(sounds.bubble.pitch >= 0.5f && sounds.bubble.pitch <= 0.7f);
}

TEST_F(Bubbles, OneOffBubblesLeaveNoMarks) {
  sheet.BubbleFrequency = 1;
  sounds.bubble.isPlaying = true;  // already playing: not restarted
  sheet.MakeBubbles(hooks, sounds.bubble);
  EXPECT_TRUE(Centres(sheet).empty());
  EXPECT_TRUE(std::none_of(sheet.VectorDataSet.begin(), sheet.VectorDataSet.end(),
                           [](const VectorData& v) { return v.isBubble || v.isCurFixed; }));
  // One vertex is raised, and to -0.35 rather than the -0.5 of a standing bubble.
  EXPECT_EQ(std::count_if(sheet.newPos->begin(), sheet.newPos->end(), [](Vector3 p) { return p.z == -0.35f; }), 1);
  EXPECT_EQ(sounds.bubble.plays, 0);
}

TEST_F(Bubbles, NoBubbleWhereHiddenOrPinned) {
  sheet.BubbleFrequency = 1;
  sheet.PersistentBubbles = true;
  hooks.bubbleSpotVisible = false;
  for (int f = 0; f < 20; ++f) sheet.MakeBubbles(hooks, sounds.bubble);
  EXPECT_TRUE(Centres(sheet).empty());

  hooks.bubbleSpotVisible = true;
  for (VectorData& v : sheet.VectorDataSet) v.isCurFixed = true;  // a finger over the whole sheet
  for (int f = 0; f < 20; ++f) sheet.MakeBubbles(hooks, sounds.bubble);
  EXPECT_TRUE(Centres(sheet).empty());
  // Holds after both halves: a refused spot must leave heights untouched as well as marks.
  EXPECT_EQ(*sheet.newPos, sheet.PositionOriginal);
}

TEST_F(Bubbles, AStandingBubbleKeepsItsHeightWhileTheSheetMoves) {
  sheet.BubbleFrequency = 1;
  sheet.PersistentBubbles = true;
  sheet.MakeBubbles(hooks, sounds.bubble);
  // Lowered once the single bubble stands, so that the steps below are about keeping it rather
  // than making more.
  sheet.BubbleFrequency = 0;
  const std::vector<int> centres = Centres(sheet);
  ASSERT_EQ(centres.size(), 1u);
  sheet.currentPhysicsSpeed = 1;
  for (int f = 0; f < 20; ++f) StepWith({}, f);
  EXPECT_EQ((*sheet.newPos)[static_cast<size_t>(centres[0])].z, -0.5f);
  EXPECT_TRUE(sheet.VectorDataSet[static_cast<size_t>(centres[0])].isCurFixed);
}

TEST_F(Bubbles, MovementVolumeFollowsTheFinger) {
  sounds.move.volume = 0;
  sounds.move.isPlaying = true;
  // A drag of 0.2 sets the target to 0.6. The volume then rises from 0 by a fifth of the gap, 0.2
  // * 0.6 = 0.12, instead of jumping to it.
  StepWith({Finger(0, {0, 0}, {0.2f, 0})});
  EXPECT_NEAR(sheet.targetSlimeMoveAudioVol, 0.6f, 1e-6f);
  EXPECT_NEAR(sounds.move.volume, 0.12f, 1e-6f);

  struct Case {
    float decay;
    float volume;
    float expected;
  };
  for (const Case& c : {Case{0.8f, 1, 0.8f}, Case{0.3f, 1, 0.3f}}) {
    sheet.MovementAudioDecayTime = c.decay;
    sounds.move.volume = c.volume;
    // With decay 0.3 a volume of 1 falls to 0 + 0.3 * (1 - 0) = 0.3 in one step, so a smaller
    // decay value means a quicker fade.
    StepWith({});  // target 0: falling keeps the decay share of the gap
    EXPECT_NEAR(sounds.move.volume, c.expected, 1e-6f);
  }
}

}  // namespace
}  // namespace gx::test
