/*
 * Pins down small shared helpers for smoothing, vectors, easing, object names, child search and
 * file reading. Most are called directly with literal values, while the child search builds a
 * small scene and the reading test writes a real temporary file. The smoothing test also changes
 * the global reference frame rate and puts it back, because other tests in the process share it.
 */
#include "game/common/Utilities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Scene.h"

namespace gx {
namespace {

// The values follow 1 - (1 - rate)^(dt * fps): 1/60 s at 30 fps is half a frame, giving 1 -
// sqrt(0.5), about 0.293. A rate of 1 with no time passed would come to 0 by that formula, yet 1
// is expected.
TEST(LerpTimeFactorTest, Cases) {
  struct Case {
    float rate, fps, dt, expected;
  } cases[] = {
      {0.0f, 60, 1.0f / 60, 0.0f},
      {1.0f, 60, 1.0f / 60, 1.0f},
      {1.0f, 60, 0.0f, 1.0f},        // fully closed even in a zero-length frame
      {0.5f, 60, 1.0f / 60, 0.5f},   // one reference frame: the rate itself
      {0.5f, 60, 2.0f / 60, 0.75f},  // two reference frames
      {0.5f, 30, 1.0f / 60, 1.0f - std::sqrt(0.5f)},
      {0.5f, 60, 0.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(LerpTimeFactor(c.rate, c.fps, c.dt), c.expected, 1e-6) << c.rate << " " << c.fps;
  float saved = referenceFPS;
  referenceFPS = 30;
  // A rate of -1 frames falls back to referenceFPS: 1/30 s is one frame at 30, hence 0.5, where 60
  // would give 0.75.
  EXPECT_NEAR(LerpTimeFactor(0.5f, -1, 1.0f / 30), 0.5f, 1e-6);
  referenceFPS = saved;
}

TEST(SetVectorTest, ReplacesOnlyGivenComponents) {
  EXPECT_EQ(SetV3xyz({1, 2, 3}, {}, 5.0f), (Vector3{1, 5, 3}));
  EXPECT_EQ(SetV3xyz({1, 2, 3}), (Vector3{1, 2, 3}));
  // A given zero replaces the component; only an empty argument keeps the old one.
  EXPECT_EQ(SetV3xyz({1, 2, 3}, 0.0f, {}, 0.0f), (Vector3{0, 2, 0}));
  EXPECT_EQ(SetV2xy({1, 2}, {}, 0.0f), (Vector2{1, 0}));
}

TEST(EaseSigmoidTest, EndsAtZeroAndOneAndCentres) {
  for (float s : {3.0f, 8.0f, 10.0f}) {
    for (float c : {-1.0f, 0.3f, 0.5f}) {
      EXPECT_NEAR(EaseSigmoid(0, s, c), 0, 1e-6);
      // A bare sigmoid only approaches 0 and 1, so the ends must be exact for every steepness and
      // centre, even a centre outside the range.
      EXPECT_NEAR(EaseSigmoid(1, s, c), 1, 1e-6);
    }
  }
  EXPECT_NEAR(EaseSigmoid(0.5f, 10, 0.5f), 0.5f, 1e-6);
  EXPECT_LT(EaseSigmoid(0.25f, 10, 0.5f), 0.25f);       // slow start
  EXPECT_NEAR(EaseSigmoid(0.3f, 0, 0.5f), 0.3f, 1e-6);  // flat curve: straight line, not 0/0
}

TEST(CleanObjNameTest, Cases) {
  EXPECT_EQ(Utilities::CleanObjName("Star (Clone)"), "Star");
  // Everything from the first bracket on goes, then the outer spaces, so repeated suffixes vanish
  // together.
  EXPECT_EQ(Utilities::CleanObjName("  Bead(Clone)(Clone)"), "Bead");
  EXPECT_EQ(Utilities::CleanObjName("Plain"), "Plain");
  EXPECT_EQ(Utilities::CleanObjName("(x)"), "");
  EXPECT_EQ(Utilities::CleanObjName(""), "");
}

TEST(FindDeepChildTest, SelfFirstThenChildrenDepthFirstInOrder) {
  Scene s("t");
  GameObject* root = s.CreateGameObject("root");
  GameObject* a = s.CreateGameObject("a", root->transform());
  GameObject* deep = s.CreateGameObject("target", a->transform());
  GameObject* b = s.CreateGameObject("target", root->transform());
  deep->SetActive(false);  // inactive objects are found too
  // The deeper match wins over b, a direct child of root, because a's whole branch is searched
  // before its sibling.
  EXPECT_EQ(Utilities::FindDeepChild(root->transform(), "target"), deep->transform());
  EXPECT_EQ(Utilities::FindDeepChild(root->transform(), "root"), root->transform());
  EXPECT_EQ(Utilities::FindDeepChild(b->transform(), "target"), b->transform());
  EXPECT_EQ(Utilities::FindDeepChild(root->transform(), ""), nullptr);
  EXPECT_EQ(Utilities::FindDeepChild(root->transform(), "none"), nullptr);
  EXPECT_EQ(Utilities::FindRootedObject(root, "a"), a);
  EXPECT_EQ(Utilities::FindRootedObject(nullptr, "a"), nullptr);
}

TEST(ReadDataFromFileTest, ReadsPlainAndPrefixedNamesMissingGivesNothing) {
  std::string path = ::testing::TempDir() + "gloopix-read-test.bin";
  ASSERT_TRUE(Files::WriteAtomic(path, std::string("abc")));
  EXPECT_EQ(Utilities::ReadDataFromFile(path), (std::vector<uint8_t>{'a', 'b', 'c'}));
  // The prefix is dropped before opening, so the same three bytes come back.
  EXPECT_EQ(Utilities::ReadDataFromFile("File://" + path).size(), 3u);
  EXPECT_TRUE(Utilities::ReadDataFromFile(path + ".missing").empty());
  Files::Delete(path);
}

}  // namespace
}  // namespace gx
