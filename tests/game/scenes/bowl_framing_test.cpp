// The main camera keeps the whole bowl on screen from 3:4 tablets to 9:21 phones, centred and clear
// of the interface's bars at the top and bottom.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/BowlFraming.h"
#include "game/scenes/MainScene.h"
#include "game/sim/SlimePhysics.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

constexpr float kRim = 5.15f;

struct ScreenCase {
  const char* name;
  float w, h;
};

TEST(BowlFrame, TheBowlFitsTheWidthAndTheFreeBand) {
  for (const ScreenCase& c : {ScreenCase{"3:4", 768, 1024},
                              {"9:16", 1080, 1920},
                              {"19.5:9 half", 585, 1266},
                              {"19.5:9", 390, 844},
                              {"9:21", 360, 840},
                              {"square", 800, 800}}) {
    SCOPED_TRACE(c.name);
    const float size = BowlFrame::OrthographicSizeFor({c.w, c.h}, kRim);
    const float aspect = c.w / c.h;
    EXPECT_GE(size * aspect, kRim);  // the rim inside both edges
    // The bowl's top and bottom edges as shares of the screen's height (centred), clear of the bars.
    const float reach = kRim / (2 * size);
    const float canvasH = c.h / Canvas::ScaleFor({c.w, c.h}, {1080, 1920}, Canvas::ScreenMatchMode::Expand, 0.5f);
    EXPECT_LE(0.5f + reach, 1 - BowlFrame::kTopBand / canvasH + 1e-4f);
    EXPECT_GE(0.5f - reach, BowlFrame::kBottomBand / canvasH - 1e-4f);
    // As large as the tighter of the two allows: it fills the width or the band, not less.
    const bool fillsWidth = size * aspect < kRim + 0.5f;
    const bool fillsBand = 0.5f - reach < BowlFrame::kBottomBand / canvasH + 0.04f;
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

}  // namespace
}  // namespace gx::test
