// The frame step: integration, relaxation, physics speed and reset, and its throttles.
#include <cmath>
#include <tuple>
#include <utility>

#include "tests/game/sim/SheetFixture.h"

namespace gx::test {
namespace {

using Step = SheetTest;

// The relaxation exactly as written, one spring at a time through memory, visiting order
// computed on the fly: the sheet's own passes (in groups of four and vertex by vertex) must give the same bits.
void PlainApplyMaterialStretch(SlimeSheet& s, int i) {
  // Corrections go straight into the live positions, so each spring sees what the springs before
  // it moved. The visiting order is therefore part of the result, and a reordered loop would give
  // other bits.
  std::vector<Vector3>& P = *s.newPos;
  VectorData& a = s.VectorDataSet[static_cast<size_t>(i)];
  for (const Constraint* spring : a.constraints) {
    const Constraint& c = *spring;
    if (!c.isActive) continue;
    const int j = c.i;
    Vector3 d = P[static_cast<size_t>(j)] - P[static_cast<size_t>(i)];
    const float m = d.magnitude();
    // With strength, physicsStrength and Tightness 1, Stretchiness 0.5, rest distance 1 and m = 2
    // the factor is 0.5 * (1 - 1/2) = 0.25, so d has length 0.5 and two free ends meet the rest
    // distance. Below the rest distance the factor turns negative and pushes the ends apart. When
    // m is 0 the division is skipped and d stays the zero vector. Regrouping the product could
    // change its rounding.
    if (m > 0) d = d * c.strength * s.physicsStrength * s.Stretchiness * (1 - c.restDistance * (2 - s.Tightness) / m);
    // A pinned end takes no velocity and no correction, except that a pinned bubble slides in x
    // and y while its z stays put.
    if (a.isCurrentlyFixed()) {
      if (a.isBubble) P[static_cast<size_t>(i)] += Vector3(d.x, d.y, 0);
    } else {
      a.velocity += d;
      P[static_cast<size_t>(i)] += d;
    }
    // The far end gets the same d with the opposite sign, under the same pinning rules.
    VectorData& b = s.VectorDataSet[static_cast<size_t>(j)];
    if (b.isCurrentlyFixed()) {
      if (b.isBubble) P[static_cast<size_t>(j)] -= Vector3(d.x, d.y, 0);
    } else {
      b.velocity -= d;
      P[static_cast<size_t>(j)] -= d;
    }
  }
}

void PlainRelax(SlimeSheet& s) {
  for (int j = 0; j < s.LimitY; ++j) {
    // Rows run from the middle down to 0 and then on upward: with MidPointY 2 and LimitY 5 the
    // order is 2, 1, 0, 3, 4. Columns follow the same rule within each row.
    const int row = j <= s.MidPointY ? s.MidPointY - j : j;
    for (int k = 0; k < s.LimitX; ++k) {
      const int column = k <= s.MidPointX ? s.MidPointX - k : k;
      PlainApplyMaterialStretch(s, s.vindex(column, row));
    }
  }
}

std::vector<SimFinger> CircleFinger(int frame) {
  // The end angle of one frame is the start angle of the next, so the path has no jumps. The first
  // flag drops on frames 39, 79 and 119 and the second on 40, 80 and 120, which breaks the stroke
  // and starts it again.
  const float a0 = 0.21f * static_cast<float>(frame - 1), a1 = 0.21f * static_cast<float>(frame);
  return {Finger(0, {2.0f * std::cos(a0), 2.0f * std::sin(a0)}, {2.0f * std::cos(a1), 2.0f * std::sin(a1)},
                 frame % 40 != 39, frame % 40 != 0)};
}

// The parameter is the pair LimitX, LimitY.
class StepReference : public ::testing::TestWithParam<std::pair<int, int>> {};

// Sheet a runs through Step, while b and c run the same phases called one by one; b relaxes with
// the plain loop above and c with RelaxInPlainOrder. A phase added to Step or moved within it must
// be matched in the loop over b and c.
TEST_P(StepReference, SameBitsAsThePlainRelaxationOverManyFrames) {
  referenceFPS = 30.0f;
  SlimeSheet a, b, c;
  for (SlimeSheet* s : {&a, &b, &c}) {
    s->LimitX = GetParam().first;
    s->LimitY = GetParam().second;
    s->ApplyFixedPhysicsValues();
    s->ForcesOnInitiatingSlime = true;
    s->PersistentBubbles = true;
    s->BubbleFrequency = 0.9f;
    // Reseeding before each Init gives the three sheets the same random draws.
    Random::InitState(7);
    s->Init();
    // The count runs on across vertices, so springs 97, 194 and so on are off, the same ones in
    // each sheet.
    int n = 0;  // a few switched-off springs must be skipped by every pass
    for (VectorData& v : s->VectorDataSet)
      for (Constraint* spring : v.constraints)
        if (++n % 97 == 0) spring->isActive = false;
  }
  SimHooks hooks;
  SlimeSounds sounds;
  for (int frame = 1; frame <= 120; ++frame) {
    const std::vector<SimFinger> fingers = CircleFinger(frame);
    FrameInput in;
    in.frame = frame;
    in.fingers = fingers;
    // Frames 61 to 89 are in reset, so the run covers normal play, the switch to reset and the way
    // back.
    a.isResettingPhysics = b.isResettingPhysics = c.isResettingPhysics = frame > 60 && frame < 90;
    // The generator is shared, so it is seeded again before each sheet's turn; otherwise the draws
    // made for a would shift those for b and c.
    Random::InitState(static_cast<uint32_t>(frame));
    a.Step(in, hooks, sounds);
    for (SlimeSheet* s : {&b, &c}) {
      Random::InitState(static_cast<uint32_t>(frame));
      s->ApplyResetBoost(false);
      s->ResetFrameFlags();
      s->FingerPass(in, hooks, sounds);
      s->MakeBubbles(hooks, sounds.bubble);
      s->Integrate();
      if (s == &b)
        PlainRelax(*s);
      else
        s->RelaxInPlainOrder();
      s->RecalculateNormals();
      s->UpdatePhysicsSpeed(in.deltaTime);
    }
    for (const SlimeSheet* s : {&b, &c}) {
      ASSERT_EQ(*a.newPos, *s->newPos) << "frame " << frame;
      // Bits are compared as well as values, because float comparison takes -0 and 0 as equal.
      ASSERT_TRUE(SameBits(*a.newPos, *s->newPos)) << "frame " << frame;
      for (size_t i = 0; i < a.VectorDataSet.size(); ++i) {
        // A velocity that differs may not show in the positions until a later frame, so it is
        // caught here, in the frame where it arises.
        ASSERT_EQ(a.VectorDataSet[i].velocity, s->VectorDataSet[i].velocity) << "frame " << frame << " vertex " << i;
        ASSERT_TRUE(SameBits(a.VectorDataSet[i].velocity, s->VectorDataSet[i].velocity)) << "frame " << frame;
      }
    }
  }
  // The run did exercise the sheet: pressed, bubbled, and the border held.
  EXPECT_NE(*a.newPos, a.PositionOriginal);
  // The first and last rows must be exactly where they started, with no velocity left over from
  // spring corrections.
  for (int x = 0; x < a.LimitX; ++x) {
    for (int y : {0, a.LimitY - 1}) {
      const size_t i = static_cast<size_t>(a.vindex(x, y));
      EXPECT_EQ((*a.newPos)[i], a.PositionOriginal[i]);
      EXPECT_EQ(a.VectorDataSet[i].velocity, Vector3::zero());
    }
  }
}

// The default sheet, an odd one (the middle falls between columns differently) and a small one.
INSTANTIATE_TEST_SUITE_P(Sizes, StepReference,
                         ::testing::Values(std::pair{40, 38}, std::pair{41, 37}, std::pair{9, 12}));

// Where a spring's ends meet, its group cannot go four-wide; it must still give the plain bits.
TEST_F(Step, SweepMatchesThePlainOrderWhereSpringEndsMeet) {
  SlimeSheet twin;
  twin.ApplyFixedPhysicsValues();
  twin.Init();
  for (SlimeSheet* s : {&sheet, &twin}) {
    // Set by hand because Integrate, which derives it from the physics speed, is not called in
    // this test.
    s->physicsStrength = 1;
    std::vector<Vector3>& p = *s->newPos;
    // Pinned, so no other spring parts them; the pinned bubble slides, in x and y only.
    for (auto [x, y, bubble] : {std::tuple{10, 10, false}, {11, 10, false}, {30, 20, true}, {31, 21, false}}) {
      VectorData& v = s->VectorDataSet[static_cast<size_t>(s->vindex(x, y))];
      v.isCurFixed = true;
      v.isBubble = bubble;
    }
    // Copying the position makes the distance exactly 0, which takes the branch where no
    // correction is computed.
    p[static_cast<size_t>(s->vindex(11, 10))] = p[static_cast<size_t>(s->vindex(10, 10))];
    p[static_cast<size_t>(s->vindex(31, 21))] = p[static_cast<size_t>(s->vindex(30, 20))];
    // Negative zeros show up a needless addition: -0 + 0 gives +0, so a pass that adds a zero
    // correction where the other skips it differs in bits.
    s->VectorDataSet[static_cast<size_t>(s->vindex(5, 30))].velocity = {-0.0f, 0.1f, -0.0f};
  }
  for (int sweep = 0; sweep < 3; ++sweep) {
    sheet.Relax();
    twin.RelaxInPlainOrder();
    ASSERT_TRUE(SameBits(*sheet.newPos, *twin.newPos)) << sweep;
    for (size_t i = 0; i < sheet.VectorDataSet.size(); ++i)
      ASSERT_TRUE(SameBits(sheet.VectorDataSet[i].velocity, twin.VectorDataSet[i].velocity))
          << sweep << " vertex " << i;
  }
}

TEST_F(Step, PhysicsStrengthAndDecayInNormalAndResetState) {
  struct Case {
    float speed;
    float expectedStrength;
    float expectedDecay;
  };
  // Strength is the fourth power of the speed: 0.35 gives about 0.015, 1 gives 1 and 0 gives 0.
  const Case cases[] = {
      {0.35f, 0.35f * 0.35f * 0.35f * 0.35f, 0.98f},  // settled: slow, viscous
      {1.0f, 1.0f, 0.3f},                             // reset: full springs, lighter decay
      {0.0f, 0.0f, 0.98f},
  };
  for (const Case& c : cases) {
    sheet.currentPhysicsSpeed = c.speed;
    VectorData& v = Data(10, 10);
    // Set anew for each case, since the last Integrate left a damped velocity behind.
    v.velocity = {0, 0, 1};
    const Vector3 before = Pos(10, 10);
    sheet.Integrate();
    EXPECT_NEAR(sheet.physicsStrength, c.expectedStrength, 1e-6f);
    EXPECT_FLOAT_EQ(v.velocity.z, 1 - c.expectedDecay) << c.speed;
    // The velocity is damped first and then added to the position, so at decay 0.98 the vertex
    // moves by 0.02 and not by 1.
    EXPECT_FLOAT_EQ(Pos(10, 10).z, before.z + (1 - c.expectedDecay)) << c.speed;
  }
  EXPECT_NEAR(0.35f * 0.35f * 0.35f * 0.35f, 0.015f, 0.0001f);
}

TEST_F(Step, AtSpeedZeroTheSpringsRestButVelocitiesStillMove) {
  sheet.currentPhysicsSpeed = 0;
  sheet.SpeedOfPhysics = 0;
  Data(10, 10).velocity = {0, 0, 1};
  const std::vector<Vector3> before = *sheet.newPos;
  sheet.Integrate();
  sheet.Relax();
  // Velocity 1 keeps 1 - 0.98 = 0.02 after the decay, and that is the whole move, as the springs
  // have strength 0.
  EXPECT_NEAR(Pos(10, 10).z, before[static_cast<size_t>(sheet.vindex(10, 10))].z + 0.02f, 1e-6f);
  EXPECT_EQ(Pos(11, 10), before[static_cast<size_t>(sheet.vindex(11, 10))]);
}

TEST_F(Step, ASpringWhoseEndsMeetGivesNoCorrection) {
  // Full strength, so that a weak spring cannot be the reason why nothing moves.
  sheet.physicsStrength = 1;
  std::vector<Vector3>& p = *sheet.newPos;
  const int i = sheet.vindex(5, 5), j = sheet.vindex(6, 5);
  p[static_cast<size_t>(j)] = p[static_cast<size_t>(i)];
  std::span<Constraint* const> springs = sheet.VectorDataSet[static_cast<size_t>(i)].constraints;
  // The loop below switches off all springs but the first, so the first must be the one that leads
  // to j.
  ASSERT_EQ(springs[0]->i, j);
  for (Constraint* c : springs.subspan(1)) c->isActive = false;  // only the spring whose ends meet
  const std::vector<Vector3> before = p;
  sheet.ApplyMaterialStretch(i);
  // A division by the zero length would leave NaN, which equals nothing and would fail here.
  EXPECT_EQ(p, before);
  EXPECT_EQ(Data(5, 5).velocity, Vector3::zero());
  EXPECT_EQ(Data(6, 5).velocity, Vector3::zero());
}

TEST_F(Step, ATouchedVertexKeepsItsTouchPositionAndStopsMoving) {
  sheet.currentPhysicsSpeed = 1;
  Data(20, 19).velocity = {0.1f, 0, 0.3f};
  fingerStore = {Finger(0, {0, 0}, {0.2f, 0.1f})};
  input.fingers = fingerStore;
  // The flags are cleared before the finger pass sets them; the other way round the touched
  // vertices would lose their pins.
  sheet.ResetFrameFlags();
  sheet.FingerPass(input, hooks, sounds);
  // Taken after the finger pass, so the comparison covers only what integration and relaxation do.
  const std::vector<Vector3> touched = *sheet.newPos;
  ASSERT_TRUE(Data(20, 19).isCurFixed);
  sheet.Integrate();
  sheet.Relax();
  int pinned = 0;
  for (size_t i = 0; i < touched.size(); ++i) {
    if (!sheet.VectorDataSet[i].isCurrentlyFixed()) continue;
    ++pinned;
    EXPECT_EQ((*sheet.newPos)[i], touched[i]);
    EXPECT_EQ(sheet.VectorDataSet[i].velocity, Vector3::zero());
  }
  // The border of the 40 by 38 sheet has 2 * 40 + 2 * 36 = 152 vertices, so a higher count means
  // touched ones were checked too.
  EXPECT_GT(pinned, 152);
}

TEST_F(Step, PhysicsSpeedClosesTheGapByFrameRate) {
  struct Case {
    float dt;
    float kept;
  };
  for (const Case& c : {Case{1.0f / 30, 0.8f}, Case{1.0f / 60, 0.5527864f}}) {
    sheet.SpeedOfPhysics = 0.35f;
    sheet.currentPhysicsSpeed = 1;
    sheet.UpdatePhysicsSpeed(c.dt);
    // The gap from 1 to 0.35 is 0.65; keeping 0.8 of it gives 0.35 + 0.52 = 0.87 after one update.
    EXPECT_NEAR(sheet.currentPhysicsSpeed, 0.35f + 0.65f * c.kept, 1e-5f) << c.dt;
  }
}

TEST_F(Step, ResetHoldsFullSpeedAndSnapsADentBack) {
  for (int f = 1; f <= 10; ++f) StepWith({Finger(0, {0, 0}, {0, 0})}, f);
  StepWith({Finger(0, {0, 0}, {0, 0}, false, true)}, 11);
  const float dent = Pos(20, 19).z - sheet.PositionOriginal[static_cast<size_t>(sheet.vindex(20, 19))].z;
  // A clear dent is needed first, or the relative limit at the end would prove little.
  ASSERT_GT(dent, 0.5f);
  sheet.isResettingPhysics = true;
  for (int f = 12; f < 12 + 60; ++f) {
    StepWith({}, f);
    EXPECT_EQ(sheet.targetSlimeMoveAudioVol, 0.4f);
  }
  const float after = Pos(20, 19).z - sheet.PositionOriginal[static_cast<size_t>(sheet.vindex(20, 19))].z;
  // The absolute value also limits overshoot: a dent of 0.5 may leave at most 0.05 on either side.
  EXPECT_LT(std::abs(after), 0.1f * dent);
}

TEST_F(Step, ThrottlesAndPlayMode) {
  for (int f = 0; f < 6; ++f) StepWith({}, f);
  EXPECT_EQ(hooks.coinCalls, 2);  // frames 0 and 3
  input.coinOfferActive = true;
  for (int f = 6; f < 12; ++f) StepWith({}, f);
  // With an offer active the coin hook runs on each of the 6 frames instead of every third, so 2
  // becomes 8.
  EXPECT_EQ(hooks.coinCalls, 8);
  EXPECT_EQ(hooks.meshWrites, 12);

  input.playMode = false;
  sounds.move.isPlaying = true;
  const std::vector<Vector3> before = *sheet.newPos;
  // The finger drags from 0 to 1, so unchanged positions show that the step was skipped and not
  // that there was nothing to do.
  const StepReport r = StepWith({Finger(0, {0, 0}, {1, 0})}, 12);
  EXPECT_FALSE(r.simulated);
  EXPECT_EQ(*sheet.newPos, before);
  EXPECT_FALSE(sounds.move.isPlaying);
  EXPECT_EQ(sounds.move.volume, 0.0f);
  EXPECT_EQ(hooks.meshWrites, 12);
}

}  // namespace
}  // namespace gx::test
