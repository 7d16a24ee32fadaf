// Fingers on the sheet: reach and influence, sampling of strokes, drag limit, press, lift,
// bubble pops, artificial fingers and the flip guards.
#include <cmath>

#include "game/sim/FlipGuards.h"
#include "tests/game/sim/SheetFixture.h"

namespace gx::test {
namespace {

// Exercises the finger pass at two depths. TouchMiddle applies one sample to one vertex, which
// lets the press, drag and guard arithmetic be checked in isolation, while StepWith and FingerPass
// run whole strokes, lifts, coins and the help finger. Touches read prevPos and write newPos, so
// the buffers have to be swapped before each hand-made touch. Pins, bubble marks and velocities
// end up in VectorDataSet, and everything outside the sheet is observed through the counting hooks
// and sounds.
class Fingers : public SheetTest {
 protected:
  // One sample of a still finger at `fingerPos` on the middle vertex.
  Vector3 TouchMiddle(Vector3 fingerPos, Vector3 fingerDistance = {}, const SimFinger& f = Finger(0, {}, {})) {
    // Brings the current positions into prevPos, which the touch reads. Without the swap it would
    // start from the step before.
    sheet.SwapPositions();
    TouchEffects fx{hooks, sounds, input.helperItemsActive};
    const int i = Middle();
    sheet.CalculateFingerTouch(f, i, (*sheet.prevPos)[static_cast<size_t>(i)], fingerPos, fingerDistance, fx);
    return (*sheet.newPos)[static_cast<size_t>(i)];
  }
  int Middle() const { return sheet.vindex(20, 19); }
  Vector3 MiddlePrev() const { return (*sheet.prevPos)[static_cast<size_t>(Middle())]; }
  int PinnedCount() const {
    int n = 0;
    for (const VectorData& v : sheet.VectorDataSet) n += v.isCurrentlyFixed();
    return n;
  }
};

TEST_F(Fingers, ReachAndInfluenceTowardTheEdge) {
  sheet.TouchRadius = 1;
  struct Case {
    float offset;
    bool touched;
  };
  // With TouchPower 0.9 the influence falls to 0.25 at about 0.80 of the radius.
  const Case cases[] = {{0, true}, {0.5f, true}, {0.78f, true}, {0.82f, false}, {1.0f, false}, {1.01f, false}};
  // At offset 0.78 the influence is 1 / (1 + exp(-9 * (0.22 * 1.9 - 0.5))) = 0.32 and the vertex
  // is taken. At 0.82 it is 0.19, under the 0.25 limit, so the vertex is left alone although it
  // lies inside the radius.
  for (const Case& c : cases) {
    sheet.Init();
    const Vector3 p = sheet.PositionOriginal[static_cast<size_t>(Middle())];
    const Vector3 out = TouchMiddle(p + Vector3(c.offset, 0, 0));
    EXPECT_EQ(sheet.VectorDataSet[static_cast<size_t>(Middle())].isCurFixed, c.touched) << c.offset;
    if (c.touched)
      EXPECT_GT(out.z, p.z) << c.offset;
    else
      EXPECT_EQ(out, p) << c.offset;
  }
}

TEST_F(Fingers, StrokesAreCutIntoAtMostFiveSamples) {
  struct Case {
    float distance;
    int samples;
  };
  // One sample for each started 0.4 units, at least 1 and at most 5: 0.41 needs a second, and 9.0
  // would need 23 but is held at 5.
  for (const Case& c : {Case{0, 1}, Case{0.4f, 1}, Case{0.41f, 2}, Case{1.2f, 3}, Case{2.0f, 5}, Case{9.0f, 5}})
    EXPECT_EQ(SlimeSheet::FingerSampleCount(c.distance), c.samples) << c.distance;
}

TEST_F(Fingers, AStrokeIsSampledFromItsLastPositionButNeverAtItsCurrentOne) {
  sheet.TouchRadius = 0.5f;
  // The stroke is 4 long and gets the full five samples, 4 / 5 = 0.8 apart. Counting from the
  // start leaves out the end point at 2.
  StepWith({Finger(0, {-2, 0}, {2, 0})});  // samples at -2, -1.2, -0.4, 0.4, 1.2
  // Turns a world x into the nearest column, with 39 gaps over a width of 10: -2 gives 11.7, so
  // column 12, and 2 gives column 27. That column is about 0.72 from the last sample, outside the
  // radius of 0.5.
  auto column = [&](float x) { return static_cast<int>(std::lround((x + 5) / 10 * 39)); };
  EXPECT_TRUE(Data(column(-2), 19).isCurFixed);
  EXPECT_TRUE(Data(column(1.2f), 19).isCurFixed);
  EXPECT_FALSE(Data(column(2.0f), 19).isCurFixed);
  EXPECT_TRUE(hooks.liftRewards == 0 && sheet.isFingerActive);
}

TEST_F(Fingers, AStillFingerPressesAndPins) {
  StepWith({Finger(0, {0, 0}, {0, 0})});
  EXPECT_TRUE(Data(20, 19).isCurFixed);
  // 152 vertices are pinned without any finger, as the lifting test shows, so only a count above
  // that proves a press.
  EXPECT_GT(PinnedCount(), 152);
  EXPECT_GT(Pos(20, 19).z, sheet.PositionOriginal[static_cast<size_t>(Middle())].z);
  EXPECT_FALSE(sheet.isFingerActive);
}

TEST_F(Fingers, DragLimitKeepsXYButStillPresses) {
  struct Case {
    float drag;
    bool moves;
  };
  // Limit: 0.1 of the width (1 unit) from the left, right, upper and lower neighbours.
  for (const Case& c : {Case{0.3f, true}, Case{0.7f, true}, Case{0.8f, false}, Case{-0.8f, false}}) {
    sheet.Init();
    const Vector3 p = sheet.PositionOriginal[static_cast<size_t>(Middle())];
    const Vector3 out = TouchMiddle(p, {c.drag, 0, 0});
    EXPECT_EQ(out.x != p.x, c.moves) << c.drag;
    EXPECT_EQ(out.y, p.y) << c.drag;
    EXPECT_GT(out.z, p.z) << c.drag;
  }
}

TEST_F(Fingers, PressTargetAndItsCap) {
  // A vertex already at the cap stays within it: t = min(A, B) caps at 3.4 x strength.
  const Vector3 p = sheet.PositionOriginal[static_cast<size_t>(Middle())];
  const Vector3 out = TouchMiddle(p);
  // The influence right under the finger, where the distance share is 0; it comes out just short
  // of 1.
  const float w = 1 / (1 + std::exp(-9 * ((1 - 0.0f) * (0.9f + 1) - 0.5f)));
  // The target is the smaller of a cap, about 1 * 3.4 * 0.5 = 1.7, and the present depth plus
  // about 0.5.
  const float t = std::min((0.5f * w + 0.5f) * 3.4f * 0.5f, p.z + w * 0.5f);
  // One touch covers 30 percent of the way to the target, so a vertex well above the cap sinks by
  // about 0.15.
  const float z1 = t + 0.7f * (p.z - t);
  const auto at = [&](int x, int y) { return sheet.PositionOriginal[static_cast<size_t>(sheet.vindex(x, y))].z; };
  // The result is then smoothed: six tenths of the new depth and one tenth of each direct
  // neighbour's.
  EXPECT_FLOAT_EQ(out.z, (6 * z1 + at(21, 19) + at(19, 19) + at(20, 20) + at(20, 18)) / 10);

  sheet.TouchPressStrength = -0.5f;  // pulls toward the viewer
  EXPECT_LT(TouchMiddle(p).z, p.z);
}

TEST_F(Fingers, LiftingLeavesVerticesFreeAndPullsOnlyWithStickiness) {
  struct Case {
    float stickiness;
    float pull;
  };
  for (const Case& c : {Case{0, 0}, Case{1, -2}}) {
    sheet.Init();
    sheet.Stickiness = c.stickiness;
    sheet.currentPhysicsSpeed = 1;
    // Sounds are cleared for each case but the hooks are not, which is why the lift rewards add up
    // to 2 after the loop.
    sounds = {};
    fingerStore = {Finger(0, {0, 0}, {0, 0}, false, true)};
    input.fingers = fingerStore;
    sheet.ResetFrameFlags();
    // Calls the finger pass alone, without the rest of a step, so the pull can be read as a
    // velocity before it has moved a vertex.
    sheet.FingerPass(input, hooks, sounds);
    EXPECT_EQ(PinnedCount(), 152);
    EXPECT_EQ(Data(20, 19).velocity.z, c.pull);
    EXPECT_EQ(*sheet.newPos, sheet.PositionOriginal);
    EXPECT_EQ(sounds.stop.plays, 1);  // once, however many vertices it reaches
  }
  EXPECT_EQ(hooks.liftRewards, 2);
}

// A finger with index 260 gets neither vibration nor start sound. The hooks are not cleared
// between the two steps, so the vibration count must stay at the 1 from the first.
TEST_F(Fingers, TouchDownFeedbackOnlyForPlayerFingers) {
  sheet.StartAudioPlaying = true;
  sounds.move.volume = 0;
  StepWith({Finger(3, {0, 0}, {0, 0}, true, false)});
  EXPECT_EQ(hooks.vibrations, 1);
  EXPECT_EQ(sounds.start.plays, 1);
  // A new touch brings the volume up within this single step, unlike the gradual rise during a
  // drag.
  EXPECT_GT(sounds.move.volume, 0.99f);

  sounds = {};
  StepWith({Finger(260, {0, 0}, {0, 0}, true, false)});
  EXPECT_EQ(hooks.vibrations, 1);
  EXPECT_EQ(sounds.start.plays, 0);
}

// Marks a bubble by hand without raising it: the centre holds the indices of its eight neighbours,
// and all nine vertices are flagged and pinned. The centre must not lie on the border, where the
// index arithmetic would leave the grid or wrap into the next row.
void MakeStandingBubble(SlimeSheet& s, int cx, int cy) {
  const int c = s.vindex(cx, cy), W = s.LimitX;
  const BubbleRing ring = {c + 1, c - 1, c + W, c - W, c + W + 1, c + W - 1, c - W + 1, c - W - 1};
  s.VectorDataSet[static_cast<size_t>(c)].childBubbles = ring;
  for (int v : ring)
    s.VectorDataSet[static_cast<size_t>(v)].isBubble = s.VectorDataSet[static_cast<size_t>(v)].isCurFixed = true;
  s.VectorDataSet[static_cast<size_t>(c)].isBubble = s.VectorDataSet[static_cast<size_t>(c)].isCurFixed = true;
}

TEST_F(Fingers, TouchingTheCentrePopsTheWholeBubbleTouchingTheRingDoesNot) {
  struct Case {
    bool helperShown;
    float fingerX;
    bool pops;
    int coins;
  };
  const float centreX = sheet.PositionOriginal[static_cast<size_t>(Middle())].x;
  const float ringX = sheet.PositionOriginal[static_cast<size_t>(Middle() + 1)].x;
  const float centreY = sheet.PositionOriginal[static_cast<size_t>(Middle())].y;
  // Shown helper items let the bubble pop but withhold the coins. Touching a ring vertex changes
  // nothing, since only the centre knows the whole bubble.
  const Case cases[] = {{false, centreX, true, 2}, {true, centreX, true, 0}, {false, ringX, false, 0}};
  for (const Case& c : cases) {
    sheet.Init();
    // Smaller than the 0.256 between columns, so a finger on a ring vertex cannot reach the centre
    // as well.
    sheet.TouchRadius = 0.1f;
    hooks = {};
    sounds = {};
    MakeStandingBubble(sheet, 20, 19);
    input.helperItemsActive = c.helperShown;
    StepWith({Finger(0, {c.fingerX, centreY}, {c.fingerX, centreY})});
    EXPECT_EQ(Data(20, 19).childBubbles.has_value(), !c.pops);
    EXPECT_EQ(Data(21, 19).isBubble, !c.pops);
    EXPECT_EQ(Data(19, 18).isBubble, !c.pops);
    EXPECT_EQ(sounds.pop.plays, c.pops ? 1 : 0);
    EXPECT_EQ(hooks.coins, c.coins);
  }
}

TEST_F(Fingers, HalfSunkCoinsPressEveryFrameSilently) {
  struct Case {
    float depth;
    bool presses;
  };
  // Only a depth between the two limits presses: 0.12 is still too shallow and 0.8 already too
  // deep.
  for (const Case& c : {Case{0.1f, false}, Case{0.12f, false}, Case{0.5f, true}, Case{0.8f, false}}) {
    sheet.Init();
    // A coin presses at its point plus (0.5, 0.96), so (-0.5, -0.96) lands on the middle of the
    // sheet.
    const std::vector<CollectableProbe> coins = {{false, 0.5f, {3, 3}}, {true, c.depth, {-0.5f, -0.96f}}};
    input.coinsOnSlime = coins;
    StepWith({});
    EXPECT_EQ(Data(20, 19).isCurFixed, c.presses) << c.depth;
    EXPECT_FALSE(Data(32, 30).isCurFixed) << "a coin whose object is gone is skipped";
  }
  EXPECT_EQ(hooks.vibrations, 0);
  EXPECT_EQ(hooks.liftRewards, 0);
}

// Fingers that hold still visit only the vertices near them, four at a time; the result is still
// the full pass's, bit for bit: after a finger that moved, with a standing bubble in reach of one,
// with some off the sheet, with overlapping ones, with the flip guards on (they go one vertex at a
// time), pressing upward, and with a vertex whose position is not a number.
TEST_F(Fingers, StillFingersGiveTheFullPassesBits) {
  struct Case {
    ReverseTriFixLevel guards;
    float press;
    bool brokenVertex;
  };
  for (const Case& c : {Case{ReverseTriFixLevel::None, 0.5f, false}, Case{ReverseTriFixLevel::Med, 0.5f, false},
                        Case{ReverseTriFixLevel::None, -0.5f, false}, Case{ReverseTriFixLevel::None, 0.5f, true}}) {
    SCOPED_TRACE(testing::Message() << "guards " << static_cast<int>(c.guards) << " press " << c.press << " broken "
                                    << c.brokenVertex);
    SlimeSheet still, plain;  // plain: every still finger over the whole grid, by hand
    for (SlimeSheet* s : {&still, &plain}) {
      s->ApplyFixedPhysicsValues();
      s->reverseTriFixLevel = c.guards;
      s->TouchPressStrength = c.press;
      s->Init();
    }
    FrameInput moving;
    // Fifteen frames of a circling finger give both sheets the same uneven surface, where
    // differences between the two ways would show more readily than on a flat one.
    for (int f = 1; f <= 15; ++f) {
      const float a = 0.3f * static_cast<float>(f);
      const std::vector<SimFinger> drag = {
          Finger(0, {std::cos(a), std::sin(a)}, {std::cos(a + 0.3f), std::sin(a + 0.3f)})};
      moving.fingers = drag;
      moving.frame = f;
      still.Step(moving, hooks, sounds);
      plain.Step(moving, hooks, sounds);
    }
    // An ASSERT, because comparing the passes means nothing unless both sheets enter them with
    // equal bits.
    ASSERT_TRUE(SameBits(*still.newPos, *plain.newPos));
    MakeStandingBubble(still, 26, 19);
    MakeStandingBubble(plain, 26, 19);
    if (c.brokenVertex)
      for (SlimeSheet* s : {&still, &plain}) (*s->newPos)[static_cast<size_t>(s->vindex(27, 27))].x = NAN;
    std::vector<CollectableProbe> coins;
    // Six by six coins from -6.5 to 6.5 in steps of 2.6, so the outer ones lie beyond a sheet that
    // is 10 wide.
    for (int k = 0; k < 36; ++k)
      coins.push_back(
          {true, 0.4f, {-6.5f + 13.0f * static_cast<float>(k % 6) / 5, -6.5f + 13.0f * static_cast<float>(k / 6) / 5}});
    for (const Vector2 near : {Vector2(-2.1f, -2.4f), Vector2(-1.8f, -2.3f), Vector2(-1.95f, -2.05f)})
      coins.push_back({true, 0.4f, near});  // overlapping: each presses what the one before it pressed
    // Taken from the current position, since the drags may have shifted the vertex. Subtracting
    // the coin offset puts the press point on the bubble's centre.
    const Vector3 bubble = (*still.newPos)[static_cast<size_t>(still.vindex(26, 19))];
    coins.push_back({true, 0.4f, {bubble.x - 0.5f, bubble.y - 0.96f}});
    const std::vector<SimFinger> drag = {Finger(0, {0.2f, 0.1f}, {0.5f, -0.2f})};
    FrameInput in;
    in.fingers = drag;
    in.coinsOnSlime = coins;
    still.FingerPass(in, hooks, sounds);

    moving.fingers = drag;
    // This sheet gets the dragging finger alone; its coins follow in the loop below.
    plain.FingerPass(moving, hooks, sounds);
    TouchEffects fx{hooks, sounds, false};
    for (size_t k = 0; k < coins.size(); ++k) {
      SimFinger f;
      f.index = kFirstCoinFingerIndex + static_cast<int>(k);
      f.isTouching = true;
      f.startPos = f.lastPos = f.currentPos = coins[k].screenPoint + Vector2(0.5f, 0.96f);
      const Vector3 at{f.currentPos.x, f.currentPos.y, 0};
      // Swapped once per coin, so each coin reads what the one before it wrote. A single swap for
      // all would lose the effect of overlapping coins.
      plain.SwapPositions();
      // Leaves out the border vertices, which lack a neighbour on some side.
      for (int y = 1; y < plain.LimitY - 1; ++y)
        for (int x = 1; x < plain.LimitX - 1; ++x) {
          const int i = plain.vindex(x, y);
          plain.CalculateFingerTouch(f, i, (*plain.prevPos)[static_cast<size_t>(i)], at, {}, fx);
        }
    }
    EXPECT_TRUE(SameBits(*still.newPos, *plain.newPos));
    EXPECT_FALSE(still.VectorDataSet[static_cast<size_t>(still.vindex(26, 19))].childBubbles.has_value())
        << "the coin on the bubble pops it";
    int pinned = 0;
    for (size_t i = 0; i < still.VectorDataSet.size(); ++i) {
      EXPECT_EQ(still.VectorDataSet[i].isCurFixed, plain.VectorDataSet[i].isCurFixed) << i;
      pinned += still.VectorDataSet[i].isCurFixed;
    }
    // Rules out that the two sheets agree merely because nothing was pressed.
    EXPECT_GT(pinned, 100);
  }
}

TEST_F(Fingers, HelpFingerPressesUntilThePlayerDrags) {
  input.helperItemsActive = true;
  // A scale of 0.5 makes the help finger press, while 1 means it is raised.
  input.helpFingerScaleZ = 0.5f;
  StepWith({}, 1);
  EXPECT_TRUE(Data(20, 19).isCurFixed);
  ASSERT_TRUE(sheet.demoFinger.has_value());
  EXPECT_EQ(sheet.demoFinger->index, 99);
  EXPECT_FALSE(sheet.isFingerActive);

  input.helpFingerScreenPoint = {1, 0};  // the help finger itself moving hides nothing
  StepWith({}, 2);
  EXPECT_EQ(hooks.helperHidden, 0);

  input.helpFingerScaleZ = 1;  // graphic lifts: one lifting frame, then gone
  StepWith({}, 3);
  ASSERT_TRUE(sheet.demoFinger.has_value());
  EXPECT_FALSE(sheet.demoFinger->isTouching);
  StepWith({}, 4);
  EXPECT_FALSE(sheet.demoFinger.has_value());

  // A drag by the player, in contrast to the help finger's own movement above, hides the helper
  // and counts as activity.
  StepWith({Finger(0, {0, 0}, {0.2f, 0})}, 5);
  EXPECT_EQ(hooks.helperHidden, 1);
  EXPECT_TRUE(sheet.isFingerActive);
}

TEST_F(Fingers, HelpFingerHidesAsSoonAsThePlayerPresses) {
  input.helperItemsActive = true;
  StepWith({Finger(0, {0, 0}, {0, 0}, true, false)}, 1);  // down, not yet moved
  EXPECT_EQ(hooks.helperHidden, 1);
  EXPECT_FALSE(sheet.isFingerActive) << "a press alone is not yet a drag";
}

TEST(FlipGuards, CrossingClampAndOrientation) {
  // The order of the two edges decides: swapping them reverses the sign of their cross product,
  // from -1 here to 1 in the next line.
  EXPECT_FALSE(IsFlip({1, 0, 0}, {0, -1, 0}));  // right then down: unfolded
  EXPECT_TRUE(IsFlip({0, -1, 0}, {1, 0, 0}));
  struct Case {
    Vector3 a1, a2, b1, b2, expected;
  };
  // The first two points are a vertex's move and the last two a line it may not cross. Going from
  // x = 0 to 2 meets the line at 1, so the move ends at 0.9 * 1 = 0.9. The depth of the wanted
  // position is kept in each case.
  const Case cases[] = {
      {{0, 0, 0}, {2, 0, 7}, {1, -1, 0}, {1, 1, 0}, {0.9f, 0, 7}},     // crosses x = 1: stops at 90 %
      {{0, 0, 0}, {-2, 0, 7}, {1, -1, 0}, {1, 1, 0}, {-2, 0, 7}},      // moving away from the line
      {{0, 0, 0}, {0.5f, 0, 7}, {1, -1, 0}, {1, 1, 0}, {0.5f, 0, 7}},  // stops short of it
      {{0, 0, 0}, {2, 0, 7}, {0, 1, 0}, {1, 1, 0}, {2, 0, 7}},         // parallel
      {{0, 0, 0}, {0, 2, 7}, {-1, 1, 0}, {1, 1, 0}, {0, 0.9f, 7}},     // straight up: the test runs on y
  };
  for (const Case& c : cases) {
    const Vector3 r = HandleTriangleFlip(c.a1, c.a2, c.b1, c.b2);
    EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
    EXPECT_EQ(r.z, c.expected.z);
  }
}

TEST_F(Fingers, FlipGuardsByLevel) {
  sheet.RelativeMovementFactor = 1;  // let the drag through the limit
  // The distance between columns. The drag of 0.5 is longer than this, so an unguarded vertex
  // jumps past its right neighbour, while the Low and Med guards stop it at 0.9 * 0.256 = 0.231.
  const float spacing = 10.0f / 39;
  struct Case {
    ReverseTriFixLevel level;
    float moved;
    bool keepsDepth;
  };
  const Case cases[] = {
      {ReverseTriFixLevel::None, 0.5f, false},
      {ReverseTriFixLevel::Low, 0.9f * spacing, false},
      {ReverseTriFixLevel::Med, 0.9f * spacing, false},
      {ReverseTriFixLevel::High, 0, true},
  };
  for (const Case& c : cases) {
    sheet.Init();
    sheet.reverseTriFixLevel = c.level;
    const Vector3 p = sheet.PositionOriginal[static_cast<size_t>(Middle())];
    const Vector3 out = TouchMiddle(p, {0.5f, 0, 0});
    EXPECT_NEAR(out.x - p.x, c.moved, 1e-5f) << static_cast<int>(c.level);
    EXPECT_EQ(out.z == p.z, c.keepsDepth) << static_cast<int>(c.level);
  }
}

}  // namespace
}  // namespace gx::test
