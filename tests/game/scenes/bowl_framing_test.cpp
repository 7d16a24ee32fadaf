// The main camera keeps the whole bowl on screen from 3:4 tablets to 9:21 phones, centred and clear
// of the interface's bars at the top and bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/BowlFraming.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

constexpr float kRim = 5.15f;

struct ScreenCase {
  const char* name;
  float w, h;
};

// The play screen's bars, and the painter's taller ones (its tools along the top, two rows of colours
// over the wallet at the bottom).
TEST(BowlFrame, TheBowlFitsTheWidthAndTheFreeBand) {
  const struct {
    const char* name;
    float top, bottom;
  } bars[] = {{"play", BowlFrame::kTopBand, BowlFrame::kBottomBand},
              {"painting", BowlFrame::kPainterTopBand, BowlFrame::kPainterBottomBand}};
  for (const auto& b : bars)
    for (const ScreenCase& c : {ScreenCase{"3:4", 768, 1024},
                                {"9:16", 1080, 1920},
                                {"19.5:9 half", 585, 1266},
                                {"19.5:9", 390, 844},
                                {"9:21", 360, 840},
                                {"square", 800, 800}}) {
      SCOPED_TRACE(std::string(b.name) + " " + c.name);
      const float size = BowlFrame::OrthographicSizeFor({c.w, c.h}, kRim, b.top, b.bottom);
      const float aspect = c.w / c.h;
      EXPECT_GE(size * aspect, kRim);  // the rim inside both edges
      // The bowl's top and bottom edges as shares of the screen's height (centred), clear of the bars.
      const float reach = kRim / (2 * size);
      const float canvasH = c.h / Canvas::ScaleFor({c.w, c.h}, {1080, 1920}, Canvas::ScreenMatchMode::Expand, 0.5f);
      EXPECT_LE(0.5f + reach, 1 - b.top / canvasH + 1e-4f);
      EXPECT_GE(0.5f - reach, b.bottom / canvasH - 1e-4f);
      // As large as the tighter of the two allows: it fills the width or the band, not less.
      const bool fillsWidth = size * aspect < kRim + 0.5f;
      const bool fillsBand = 0.5f - reach < std::max(b.top, b.bottom) / canvasH + 0.04f;
      EXPECT_TRUE(fillsWidth || fillsBand);
    }
}

class BowlFramingScene : public CoreFixture {
 protected:
  void TearDown() override {
    Display::SetResolution(0, 0, false);
    SlimePhysics::Records() = {};
    CoreFixture::TearDown();
  }
};

TEST_F(BowlFramingScene, TheMainCameraFollowsTheScreen) {
  Display::SetDrawableSize(390, 844);
  MainScene::Register();
  SceneManager::LoadScene(MainScene::kName);
  host.Frame();
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam && SlimePhysics::Instance);
  const float tall = cam->orthographicSize;
  EXPECT_NEAR(tall, BowlFrame::OrthographicSizeFor({390, 844}, kRim), 1e-4f);
  EXPECT_EQ(SlimePhysics::Instance->initialCameraSize, tall);

  Display::SetDrawableSize(768, 1024);  // the window turned into a tablet's
  host.Frame();
  EXPECT_NEAR(cam->orthographicSize, BowlFrame::OrthographicSizeFor({768, 1024}, kRim), 1e-4f);
  EXPECT_LT(cam->orthographicSize, tall);
  EXPECT_EQ(SlimePhysics::Instance->initialCameraSize, cam->orthographicSize);
}

TEST_F(BowlFramingScene, PaintingStepsTheBowlBackBetweenThePaintersBars) {
  Display::SetDrawableSize(1080, 1920);
  MainScene::Register();
  SceneManager::LoadScene(MainScene::kName);
  host.Frame();
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam && GameManager::Instance);
  const float play = BowlFrame::OrthographicSizeFor({1080, 1920}, kRim);
  GameManager::Instance->OpenSlimePainterPanel();
  host.RunSeconds(0.3f);
  EXPECT_NEAR(
      cam->orthographicSize,
      BowlFrame::OrthographicSizeFor({1080, 1920}, kRim, BowlFrame::kPainterTopBand, BowlFrame::kPainterBottomBand),
      1e-4f);
  EXPECT_GT(cam->orthographicSize, play);
  GameManager::Instance->CloseSlimePainterPanel();
  host.RunSeconds(0.8f);
  EXPECT_NEAR(cam->orthographicSize, play, 1e-4f);
}

}  // namespace
}  // namespace gx::test
