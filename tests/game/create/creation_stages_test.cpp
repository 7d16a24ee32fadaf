// The colour spot that lands, spreads and fades over the slime; the developers' shortcut that runs
// the stirring on its own; decoration pieces taking the slime's hue.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/input/Input.h"
#include "game/create/DecorationHue.h"
#include "game/slimes/SlimeProperties.h"
#include "game/slimes/SlimeStorage.h"
#include "tests/game/create/CreationFixture.h"

namespace gx::test {
namespace {

float HueOf(Color c) {
  float h = 0, s = 0, v = 0;
  Color::RGBToHSV(c, h, s, v);
  return h;
}

// The packaged spot, and a decoration source ")Dots" whose two piece colours are half a circle and
// 0.4 of a circle round from each other: cyan (hue 0.5) and orange (hue 0.1).
class StagesTest : public CreationFlowTest {
 protected:
  void SetUp() override {
    CreationFlowTest::SetUp();
    Assets::Clear();
    DataFolders::SetPackaged(Path("packaged"));
    packagedSpot->name = "Spot";
    Assets::Put<Material>("Materials/Spot", packagedSpot);
    Assets::Put<Material>("Materials/Deco", deco);
    Assets::Put<Mesh>("Prefabs/Dot", dot);
    SlimeProperties dots;
    dots.PropertiesVersion = SlimeStorage::currentVersion;
    dots.DecorationObj = "Dot";
    dots.DecorationCount = 40;
    dots.SpeedOfMovement = 0.5f;
    dots.DecorationMaterials.emplace();
    for (Color c : {cyan, orange}) {
      MaterialProperties m;
      m.NameOfMaterial = "Deco";
      m.Color = c;
      dots.DecorationMaterials->push_back(m);
    }
    ASSERT_TRUE(Files::CreateDirectories(Path("packaged/Data")));
    ASSERT_TRUE(SlimeStorage::Save(Path("packaged/Data/)Dots.slimedat"), dots));
  }
  void TearDown() override {
    Assets::Clear();
    CreationFlowTest::TearDown();
  }
  void Shift(bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = Key::LeftShift;
    Input::PushEvent(e);
    host.Frame();
  }
  // Creation opened and a base stirred in, with the finger on.
  void ToColourChoice() {
    Make();
    Open();
    finger = true;
    creator->OnCreateProto("]Jelly");
    SecondsOfStage(20);
  }
  int FramesOfStage() {
    int n = 0;
    for (; !creator->stage.empty() && n < 100; ++n) host.Frame();
    return n;
  }

  const Color cyan{0, 0.8f, 0.8f, 0.9f}, orange{1, 0.68f, 0.2f, 1};
  // Held here as well, so that the cache keeps them between loads.
  std::shared_ptr<Material> packagedSpot = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
  std::shared_ptr<Material> deco = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
  std::shared_ptr<Mesh> dot = std::make_shared<Mesh>();
};

TEST_F(StagesTest, TheColourSpotLandsSmallSpreadsCentredFadesAndIsGoneWithItsStage) {
  ToColourChoice();
  MeshRenderer* r = slime->renderer();
  const std::shared_ptr<Material> body = r->sharedMaterials[0];
  creator->OnCreateColor(Color(1, 0, 0, 1));
  ASSERT_EQ(r->sharedMaterials.size(), 2u);
  const std::shared_ptr<Material> spot = r->sharedMaterials[1];
  EXPECT_EQ(r->sharedMaterials[0], body);
  EXPECT_NE(spot, Assets::Load<Material>("Materials/Spot"));  // a copy: the packaged one stays white
  EXPECT_EQ(spot->color(), Color(1, 0, 0, 0.6f));
  EXPECT_FLOAT_EQ(spot->mainTextureScale().x, 20);

  float scale = 1e9f, peak = 0;
  while (creator->stage == "color") {
    const Vector2 s = spot->mainTextureScale(), o = spot->mainTextureOffset();
    EXPECT_EQ(s.x, s.y);
    EXPECT_NEAR(o.x, (1 - s.x) / 2, 1e-5f);  // the picture's centre stays on the sheet's centre
    EXPECT_NEAR(o.y, (1 - s.y) / 2, 1e-5f);
    EXPECT_LE(s.x, scale);  // only ever growing on the slime
    scale = s.x;
    peak = std::max(peak, spot->color().a);
    host.Frame();
  }
  EXPECT_NEAR(scale, 0.6f, 0.01f);
  EXPECT_NEAR(peak, 0.85f, 1e-4f);
  EXPECT_NEAR(spot->color().a, 0, 0.01f);
  ASSERT_EQ(r->sharedMaterials.size(), 1u);
  EXPECT_EQ(r->sharedMaterials[0], body);
  EXPECT_EQ(body->color().r, 1);
}

TEST_F(StagesTest, TheSpotLeavesHoweverTheStageEnds) {
  for (const bool sceneGoes : {false, true}) {
    SCOPED_TRACE(sceneGoes ? "creator destroyed" : "cancel");
    ToColourChoice();
    MeshRenderer* r = slime->renderer();
    creator->OnCreateColor(Color(0, 1, 0, 1));
    host.RunSeconds(2);
    ASSERT_EQ(creator->stage, "color");
    ASSERT_EQ(r->sharedMaterials.size(), 2u);
    if (sceneGoes) {
      Destroy(creator);
      host.Frame();
    } else {
      creator->OnCreateCancel();
      host.RunFrames(4);
    }
    EXPECT_EQ(r->sharedMaterials.size(), 1u);
  }
}

TEST_F(StagesTest, HeldLeftShiftRunsEveryStageInAFewFramesWithoutAFinger) {
  Make();
  Open();
  // A player's game: the developer tools are hidden and the key does nothing.
  Shift(true);
  creator->OnCreateProto("]Jelly");
  host.RunFrames(30);
  EXPECT_EQ(creator->stage, "proto");
  Shift(false);
  creator->OnCreateCancel();
  host.RunFrames(10);
  Open();
  creator->developerToolsShown = [] { return true; };
  Shift(true);
  creator->OnCreateProto("]Jelly");
  EXPECT_LE(FramesOfStage(), 6);
  EXPECT_EQ(slime->transform()->localPosition, Vector3(0, 0, 0));
  creator->OnCreateColor(Color(0, 0, 1, 1));
  EXPECT_LE(FramesOfStage(), 8);
  EXPECT_NEAR(creator->MixingLerpCol.b, 1, 1e-4f);  // counted as stirring: the colour has arrived
  creator->OnCreateChildren(")Dots");
  EXPECT_LE(FramesOfStage(), 1);
  EXPECT_FALSE(slime->isDecorationCreationActive);  // every piece is in
  EXPECT_GE(slime->children.size(), 40u);

  // Let go: the decoration stage waits for a finger again.
  Shift(false);
  creator->OnCreateChildren(")Dots");
  host.RunFrames(30);
  EXPECT_EQ(creator->stage, "children");
}

TEST(DecorationHue, ShiftedHuesKeepTheirDistanceToTheFirstAndWrapIntoTheCircle) {
  struct Case {
    float slime, hue, first, want;
  } cases[] = {
      {0.63f, 0.1f, 0.1f, 0.63f},                            // the first piece takes the slime's hue
      {0.63f, 0.3f, 0.1f, 0.83f}, {0.9f, 0.4f, 0.1f, 0.2f},  // past a full turn
      {0.05f, 0.0f, 0.2f, 0.85f},                            // a negative remainder, -0.15, is the same place as 0.85
      {0.0f, 0.0f, 1.0f, 0.0f},                              // exactly a turn back
  };
  for (const Case& c : cases) {
    const float got = ShiftedHue(c.slime, c.hue, c.first);
    EXPECT_NEAR(got, c.want, 1e-5f) << c.slime << " " << c.hue << " " << c.first;
    EXPECT_TRUE(got >= 0 && got < 1) << got;
  }
}

TEST_F(StagesTest, AutoColouredPiecesTakeTheSlimesHueAndKeepTheirOwnShadeAndOpacity) {
  for (const bool autoColor : {true, false}) {
    SCOPED_TRACE(autoColor ? "auto colour" : "as recorded");
    Make();
    Open();
    slime->sheet->look.MaterialHue = 0.2f;
    finger = true;
    if (autoColor)
      creator->OnCreateChildrenAutoColor(")Dots");
    else
      creator->OnCreateChildren(")Dots");
    SecondsOfStage(20);
    ASSERT_TRUE(slime->DecorationMaterials && slime->DecorationMaterials->size() == 2u);
    const Color first = (*slime->DecorationMaterials)[0]->color(), second = (*slime->DecorationMaterials)[1]->color();
    if (!autoColor) {
      EXPECT_EQ(first, cyan);
      EXPECT_EQ(second, orange);
      continue;
    }
    EXPECT_NEAR(HueOf(first), 0.2f, 1e-4f);
    EXPECT_NEAR(HueOf(second), 0.8f, 1e-4f);  // 0.2 + (0.1 - 0.5): below zero, round to 0.8
    float h = 0, s = 0, v = 0, hc = 0, sc = 0, vc = 0;
    Color::RGBToHSV(first, h, s, v);
    Color::RGBToHSV(cyan, hc, sc, vc);
    EXPECT_NEAR(s, sc, 1e-4f);
    EXPECT_NEAR(v, vc, 1e-4f);
    EXPECT_EQ(first.a, cyan.a);
  }
}

}  // namespace
}  // namespace gx::test
