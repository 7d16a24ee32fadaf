// Decoration pieces on the slime in a scene: how many a run makes and at what pace, refused and
// failed runs, pieces riding a dented sheet, and new pieces for every applied slime.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/Mesh.h"
#include "game/common/GuiHelpers.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {
namespace {

// Covers the life of decoration pieces, from the run that creates them to their removal. A run
// happens either at once through CreateAllChildObjects or spread over frames by the
// CreateChildObjects routine, and isDecorationCreationActive keeps a second one out meanwhile. The
// fixture decorates a slime before its first frame, or starts it bare so that a test can launch
// its own run. Results are read from two sides that must agree: the slime's children list and the
// child objects in the scene. Warnings are captured from the log and compared by their full text.
int Lines(const LogCapture& log, std::string_view text) {
  int n = 0;
  for (const LogLine& l : log.lines()) n += l.level == LogLevel::Warning && l.text == text;
  return n;
}

class DecorationsTest : public SlimeSceneTest {
 protected:
  void SetUp() override {
    SlimeSceneTest::SetUp();
    // Spots, sizes and materials are drawn at random, so a set seed keeps the thresholds below
    // repeatable from run to run.
    Random::InitState(2024);
    bead = std::make_shared<Mesh>();
    bead->name = "Bead";
    for (const char* name : {"Pink (Instance)", "Mint"}) {
      auto m = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
      m->name = name;
      given.push_back(m);
    }
  }
  // The slime as a decorated record leaves it, before the sheet is built.
  void Decorate(SlimePhysics& s, int count, bool tilt = true) {
    s.DecorationObjs = bead;
    // Copies the list but shares the materials it points to. When the slime swaps its entries for
    // private copies, the given list still holds the originals to compare with.
    s.DecorationMaterials = given;
    s.DecorationCount = count;
    s.DecorationSize = 0.5f;
    s.Allow3DRotationOfDecoration = tilt;
  }
  // Decorating inside the scene load means the pieces come from the sheet's own build in the first
  // frame. A count of 0 gives a started slime without pieces.
  SlimePhysics& StartDecorated(int count, bool tilt = true) {
    LoadScene([this, count, tilt](Scene& sc) {
      Build(sc);
      Decorate(*slime, count, tilt);
    });
    host.Frame();
    return *slime;
  }
  // Children of the slime's object that are still in the scene and not on their way out.
  int LivePieces() const {
    int n = 0;
    // A removed piece is switched off at once but stays a child until the frame ends, so counting
    // children alone would include pieces that are already gone from the picture.
    for (Transform* t : slime->transform()->children())
      if (t->gameObject()->activeSelf()) ++n;
    return n;
  }
  void ExpectOnTheirSpots() const {
    const std::vector<Vector3>& verts = *slime->sheet->newPos;
    for (const Decorative& d : slime->children) {
      // Checked before the dereference below. A failed ASSERT leaves only this helper, and the
      // calling test carries on.
      ASSERT_TRUE(d.go);
      const Vector3 p = d.go->transform()->localPosition, want = d.Position(verts);
      ASSERT_NEAR(p.x, want.x, 1e-5f);
      ASSERT_NEAR(p.y, want.y, 1e-5f);
      ASSERT_NEAR(p.z, want.z, 1e-5f);
    }
  }

  std::shared_ptr<Mesh> bead;
  std::vector<std::shared_ptr<Material>> given;
};

TEST_F(DecorationsTest, BuildingTheSheetMakesEveryPieceAtOnce) {
  SlimePhysics& s = StartDecorated(1000);
  ASSERT_EQ(s.children.size(), 1000u);
  EXPECT_FALSE(s.isDecorationCreationActive);
  EXPECT_EQ(LivePieces(), 1000);
  // The pieces share private copies of the given materials, named without the "(...)" part.
  ASSERT_EQ(s.DecorationMaterials->size(), 2u);
  std::set<Material*> copies;
  for (size_t k = 0; k < 2; ++k) {
    // Compares pointers, not contents: the slime must not hold the given material itself, or
    // changes made for one slime would reach others using it.
    EXPECT_NE((*s.DecorationMaterials)[k], given[k]);
    copies.insert((*s.DecorationMaterials)[k].get());
  }
  EXPECT_EQ((*s.DecorationMaterials)[0]->name, "Pink");
  std::set<Material*> used;
  const SlimeSheet& k = *s.sheet;
  for (const Decorative& d : s.children) {
    EXPECT_EQ(d.go->transform()->parent(), s.transform());
    EXPECT_EQ(d.go->GetComponent<MeshFilter>()->sharedMesh, bead);
    used.insert(d.go->GetComponent<MeshRenderer>()->sharedMaterial().get());
    const int column = d.v % k.LimitX, row = d.v / k.LimitX;
    // Spots keep off the border, and the right side leaves one column more free than the bottom
    // leaves rows.
    EXPECT_TRUE(column >= 1 && column <= k.LimitX - 3 && row >= 1 && row <= k.LimitY - 2) << d.v;
    const float scale = d.go->transform()->localScale.x;
    // A decoration size of 0.5 is an upper limit; each piece gets between 80 and 100 percent of
    // it.
    EXPECT_TRUE(scale >= 0.4f && scale <= 0.5f) << scale;
    EXPECT_NEAR(d.rPart1 + d.rPart2 + d.rPart3, 1.0f, 1e-6f);
  }
  EXPECT_EQ(used, copies);  // both materials are handed out, the originals never
  ExpectOnTheirSpots();
}

// A run makes at most one piece per step, so the pieces come to the smaller of count and frames.
// The first step runs as the routine starts and is not among the frames counted here.
struct PaceCase {
  int count, frames;
  int pieces;                        // at the end
  int framesTaken;                   // frames after the start until the run is over
  int fewestPerFrame, mostPerFrame;  // pieces each of those frames adds
};

class DecorationPaceTest : public DecorationsTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(DecorationPaceTest, AGradualRunSpreadsItsPiecesOverFrames) {
  const PaceCase& c = GetParam();
  SlimePhysics& s = StartDecorated(0);
  // Set after the start, so the build made no pieces and what is counted below belongs to this run
  // alone.
  Decorate(s, c.count);
  s.StartRoutine(s.CreateChildObjects(c.frames));
  // The routine has already run up to its first wait here, so a run with nothing to make is over
  // before any frame passes.
  EXPECT_EQ(s.isDecorationCreationActive, c.framesTaken > 0);
  std::vector<int> added;
  // Taken after the first step, so the pieces made at the start do not distort the first frame's
  // share.
  size_t before = s.children.size();
  int frames = 0;
  // The frame limit ends the loop if the flag is not cleared; the frame count below then fails
  // instead of the test hanging.
  while (s.isDecorationCreationActive && frames < 1000) {
    host.Frame();
    ++frames;
    added.push_back(static_cast<int>(s.children.size() - before));
    before = s.children.size();
  }
  EXPECT_EQ(static_cast<int>(s.children.size()), c.pieces);
  EXPECT_EQ(frames, c.framesTaken);
  for (size_t f = 0; f < added.size(); ++f) {
    EXPECT_GE(added[f], c.fewestPerFrame) << "frame " << f + 1;
    EXPECT_LE(added[f], c.mostPerFrame) << "frame " << f + 1;
  }
  EXPECT_EQ(LivePieces(), c.pieces);
}

// For 1000 pieces over 300 frames the run takes 1000 / 300 = 3.33 steps a frame, so 300 steps need
// 90 rounds. The first round comes with the start, which leaves 89 frames. With 100 or 300 pieces
// there is one step a frame, hence 300 - 1 = 299.
INSTANTIATE_TEST_SUITE_P(Runs, DecorationPaceTest,
                         ::testing::Values(PaceCase{1000, 300, 300, 89, 3, 4},  // 3.3 steps a frame, a piece on each
                                           PaceCase{100, 300, 100, 299, 0, 1},  // a step a frame, a piece every third
                                           PaceCase{300, 300, 300, 299, 1, 1},
                                           PaceCase{0, 300, 0, 0, 0,
                                                    0}));  // nothing asked: nothing spread over 300 frames

TEST_F(DecorationsTest, CountHundredOverThreeHundredStepsMakesAPieceEveryThirdFrame) {
  SlimePhysics& s = StartDecorated(0);
  Decorate(s, 100);
  s.StartRoutine(s.CreateChildObjects(300));
  EXPECT_EQ(s.children.size(), 1u);  // the first step runs at once
  for (int frame = 1; frame <= 12; ++frame) {
    host.Frame();
    // Integer division gives the rhythm: frame 2 still has 2 / 3 + 1 = 1 piece, frame 3 has 2 and
    // frame 12 has 5.
    EXPECT_EQ(s.children.size(), static_cast<size_t>(frame / 3 + 1)) << frame;
  }
}

TEST_F(DecorationsTest, ASecondRunIsRefusedWhileOneIsGoing) {
  SlimePhysics& s = StartDecorated(30);
  s.StartRoutine(s.CreateChildObjects(60));
  host.RunFrames(10);
  const size_t madeSoFar = s.children.size();
  const GameObject* first = s.children.front().go.get();
  LogCapture log;
  // Both ways into a new run are tried while the routine is unfinished, and each must log one
  // refusal.
  s.CreateAllChildObjects();
  s.Init();  // a slime applied meanwhile keeps the pieces of the run
  EXPECT_EQ(Lines(log, "Can't run multiple child creations"), 2);
  EXPECT_EQ(s.children.size(), madeSoFar);
  // The same count could also come from pieces thrown away and remade, so the identity of the
  // first object is compared too.
  EXPECT_EQ(s.children.front().go.get(), first);
  // With the 10 frames before, this is more than the 59 that a 60 step run still needs after its
  // start. Ending at 30 rather than 60 shows that the run replaced the pieces from the build.
  host.RunFrames(60);
  EXPECT_FALSE(s.isDecorationCreationActive);
  EXPECT_EQ(s.children.size(), 30u);
}

TEST_F(DecorationsTest, AStoppedRunLetsTheNextOneStart) {
  SlimePhysics& s = StartDecorated(30);
  RoutineHandle run = s.StartRoutine(s.CreateChildObjects(60));
  host.RunFrames(5);
  s.StopRoutine(run);
  // A stopped routine does not reach its own end, so the flag has to be cleared by the stopping
  // itself; otherwise later runs would be refused.
  EXPECT_FALSE(s.isDecorationCreationActive);
  s.CreateAllChildObjects();
  // The pieces the stopped run had made are replaced, not added to.
  EXPECT_EQ(s.children.size(), 30u);
}

// One way for a run to have nothing usable to build from. An absent list and an empty one are
// separate cases with the same warning, while an absent template counts as a slime without
// decorations and logs nothing.
struct FailCase {
  const char* what;
  bool hasTemplate;
  std::optional<int> materials;  // none: no list; otherwise its length
  bool nullEntry;
  const char* warning;  // null: none
};

class DecorationFailTest : public DecorationsTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(DecorationFailTest, OldPiecesGoAndNoneAreMade) {
  const FailCase& c = GetParam();
  SlimePhysics& s = StartDecorated(50);
  ASSERT_EQ(s.children.size(), 50u);
  if (!c.hasTemplate) s.DecorationObjs = nullptr;
  if (!c.materials)
    s.DecorationMaterials.reset();
  else
    s.DecorationMaterials->resize(static_cast<size_t>(*c.materials));
  // The last entry exists only because the one case that sets this flag keeps two materials; an
  // empty list must not be combined with it.
  if (c.nullEntry) s.DecorationMaterials->back() = nullptr;
  LogCapture log;
  s.CreateAllChildObjects();
  EXPECT_TRUE(s.children.empty()) << c.what;
  // Checked before another frame runs: the old pieces must be switched off right away, and only
  // the frame below removes the objects themselves.
  EXPECT_EQ(LivePieces(), 0) << c.what;
  EXPECT_FALSE(s.isDecorationCreationActive) << c.what;
  if (c.warning)
    EXPECT_EQ(Lines(log, c.warning), 1) << c.what;
  else
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.what;
  host.Frame();
  EXPECT_EQ(s.transform()->childCount(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecorationFailTest,
    ::testing::Values(FailCase{"no template", false, 2, false, nullptr},
                      FailCase{"no material list", true, std::nullopt, false, "Missing child material"},
                      FailCase{"an empty list", true, 0, false, "Missing child material"},
                      FailCase{"a null entry", true, 2, true, "null material is not allowed in child object"}));

// A count outside the accepted range together with what the run makes of it.
struct CountCase {
  int count, frames;
  int pieces;
  const char* warning;
};

class DecorationCountTest : public DecorationsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DecorationCountTest, CountsFromAFileAreKeptInRange) {
  const CountCase& c = GetParam();
  SlimePhysics& s = StartDecorated(0);
  Decorate(s, c.count);
  LogCapture log;
  RoutineHandle run = s.StartRoutine(s.CreateChildObjects(c.frames));
  // One frame more than there are steps, so a spread run is surely over and its handle has turned
  // false.
  host.RunFrames(c.frames + 1);
  EXPECT_FALSE(run);
  EXPECT_EQ(static_cast<int>(s.children.size()), c.pieces);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.count;
}

// Two limits meet in the last case. The count is cut to 5000, as the warning says, and a run of 12
// steps then makes 12 pieces. Negative counts end at 0 pieces whether the run is immediate or
// spread.
INSTANTIATE_TEST_SUITE_P(
    Counts, DecorationCountTest,
    ::testing::Values(CountCase{-5, 0, 0, "Decoration count -5 is below 0; the slime gets no pieces"},
                      CountCase{-5, 20, 0, "Decoration count -5 is below 0; the slime gets no pieces"},
                      CountCase{2000000000, 12, 12,
                                "Decoration count 2000000000 is more than 5000; making that many"}));

TEST_F(DecorationsTest, PiecesRideADentedSheetAndTiltWithIt) {
  SlimePhysics& s = StartDecorated(1000);
  std::vector<Quaternion> before;
  for (const Decorative& d : s.children) before.push_back(d.go->transform()->localRotation);
  // The middle of the 540 by 960 screen, which the camera maps to the world origin.
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = 270, .y = 480});
  host.RunFrames(20);
  // Makes sure there is a real dent; on a flat sheet the position checks would pass without
  // showing that pieces follow.
  ASSERT_GT(MaxZ(), 1.0f);
  ExpectOnTheirSpots();
  int sunk = 0, tilted = 0;
  for (size_t k = 0; k < s.children.size(); ++k) {
    const Decorative& d = s.children[k];
    if (d.go->transform()->localPosition.z > 0.5f) ++sunk;
    const Vector3 want = d.TiltAngles(*s.sheet->newPos);
    // More than 5 degrees from the pose at the start counts as leaning, so tiny changes on the
    // nearly flat part are left out.
    if (Quaternion::Angle(d.go->transform()->localRotation, before[k]) > 5) ++tilted;
    // Rotations are compared by the angle between them, since different Euler triples can describe
    // the same pose.
    EXPECT_LT(Quaternion::Angle(d.go->transform()->localRotation, Quaternion::Euler(want)), 0.05f);
  }
  EXPECT_GT(sunk, 5) << sunk;       // pieces under the finger went down with the jelly
  EXPECT_GT(tilted, 20) << tilted;  // and lean on the dent's slope
}

TEST_F(DecorationsTest, WithoutTiltingAPieceKeepsItsSpin) {
  SlimePhysics& s = StartDecorated(200, false);
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = 270, .y = 480});
  host.RunFrames(20);
  ExpectOnTheirSpots();
  // Only the turn about z may remain, even for pieces lying on the slope of the dent.
  for (const Decorative& d : s.children)
    ASSERT_LT(Quaternion::Angle(d.go->transform()->localRotation, Quaternion::Euler(0, 0, d.zrotation)), 0.05f);
}

TEST_F(DecorationsTest, APieceDestroyedElsewhereDropsOutAtItsNextFollow) {
  SlimePhysics& s = StartDecorated(10);
  GameObject* gone = s.children[3].go.get();
  Destroy(gone);
  host.Frame();  // destroyed at the end of this frame
  // During the first frame the object still exists when the pieces follow the sheet, so its entry
  // drops out only in this second one.
  host.Frame();
  ASSERT_EQ(s.children.size(), 9u);
  for (const Decorative& d : s.children) EXPECT_NE(d.go.get(), nullptr);
}

TEST_F(DecorationsTest, EveryAppliedSlimeGetsNewPiecesTheSameForTheSameSeed) {
  SlimePhysics& s = StartDecorated(100);
  std::vector<int> firstSpots;
  auto spots = [&] {
    std::vector<int> v;
    for (const Decorative& d : s.children) v.push_back(d.v);
    return v;
  };
  // These references turn false when their object is destroyed, so the old pieces can be checked
  // later, where raw pointers would dangle.
  std::vector<Ref<GameObject>> old;
  for (const Decorative& d : s.children) old.push_back(d.go);

  Random::InitState(77);
  s.Init();  // what applying another slime ends with
  firstSpots = spots();
  ASSERT_EQ(s.children.size(), 100u);
  // The old and new objects are both children at this moment; counting the active ones shows just
  // the new set.
  EXPECT_EQ(LivePieces(), 100);  // the old ones leave the picture at once
  host.Frame();
  for (const Ref<GameObject>& r : old) EXPECT_FALSE(r);
  EXPECT_EQ(s.transform()->childCount(), 100);

  s.DecorationCount = 20;
  Random::InitState(77);
  s.Init();
  EXPECT_EQ(s.children.size(), 20u);
  // With the same seed the shorter run repeats the first 20 spots of the longer one, so the draws
  // for a piece must not depend on how many are asked for.
  EXPECT_EQ(spots(), std::vector<int>(firstSpots.begin(), firstSpots.begin() + 20));

  s.DecorationObjs = nullptr;  // a slime without decorations
  s.Init();
  EXPECT_TRUE(s.children.empty());
  host.Frame();
  EXPECT_EQ(s.transform()->childCount(), 0);
}

TEST_F(DecorationsTest, ASheetOutOfViewGetsNoPiecesAndOneWarning) {
  SlimePhysics& s = StartDecorated(0);
  Decorate(s, 300);
  Camera::main()->transform()->localPosition = {100, 0, -10};  // looking beside the bowl
  LogCapture log;
  s.CreateAllChildObjects();
  EXPECT_TRUE(s.children.empty());
  EXPECT_FALSE(s.isDecorationCreationActive);
  // One warning for 300 wanted pieces: the run gives up when it finds no spot instead of
  // complaining for each piece.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "No spot of the slime is on screen for its decorations; stopping at 0 pieces"));
}

TEST_F(DecorationsTest, OnlySpotsOnScreenAreChosen) {
  SlimePhysics& s = StartDecorated(0);
  Decorate(s, 300);
  // Half the view is 9.4 * 540 / 960 = 5.29 wide, so the screen now shows x from about -1.29 to
  // 9.29.
  Camera::main()->transform()->localPosition = {4, 0, -10};  // the left part of the sheet is off screen
  s.CreateAllChildObjects();
  // The full count is still reached, so a spot off screen costs another choice and not a piece.
  ASSERT_EQ(s.children.size(), 300u);
  for (const Decorative& d : s.children)
    EXPECT_TRUE(Utilities::IsWorldVectorInScreen(s.sheet->PositionOriginal[static_cast<size_t>(d.v)])) << d.v;
}

}  // namespace
}  // namespace gx::test
