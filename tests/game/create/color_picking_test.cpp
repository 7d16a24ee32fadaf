// The colour wheel's square and press-to-pixel mapping, the slime's colour following a held finger,
// the label colour swing, and the creator panel swapping the banner and wallet bars.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "game/create/ColorPicker.h"
#include "game/create/CreatePanelUI.h"
#include "game/create/CycleThroughColors.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellHooks.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {
namespace {

TEST(ColorWheelGeometry, SquareAndPressToPixel) {
  const Rect sq = ColorPicker::SquareFor(1080, 1920);
  EXPECT_EQ(sq, Rect(180, 920, 720, 720));
  // Odd widths centre on the integer half, as the screen's pixel columns do.
  EXPECT_FLOAT_EQ(ColorPicker::SquareFor(1081, 1920).x, 540 - 1081 / 3.0f);

  struct Case {
    Vector2 press;
    int x, y;
  } cases[] = {
      {{180, 920}, 0, 512},     // top left: one row past the last, the wrap decides
      {{180, 1640}, 0, 0},      // bottom left
      {{540, 1280}, 256, 256},  // centre
      {{899.9f, 1639.9f}, 511, 0},
  };
  for (const Case& c : cases) {
    const ColorPicker::Pixel p = ColorPicker::PixelAt(sq, 512, 512, c.press);
    EXPECT_EQ(p.x, c.x) << c.press.x << "," << c.press.y;
    EXPECT_EQ(p.y, c.y) << c.press.x << "," << c.press.y;
  }
}

TEST(CycleThroughColorsTest, OnceOrAlongTheSine) {
  CycleThroughColors c;
  c.startColor = Color(0, 0, 0, 1);
  c.endColor = Color(1, 1, 1, 1);
  struct Case {
    bool repeatable;
    float speed, t, expected;
  } cases[] = {
      {false, 2, 0.25f, 0.5f},
      {false, 2, 0.5f, 1},
      {false, 2, 9, 1},
      {true, 1, Mathf::PI / 2, 1},
      {true, 1, Mathf::PI / 6, 0.5f},
      {true, 1, Mathf::PI * 1.5f, 0},  // below zero holds the start
      {true, 2, Mathf::PI / 6, 1},
  };
  for (const Case& k : cases) {
    c.repeatable = k.repeatable;
    c.speed = k.speed;
    EXPECT_NEAR(c.At(k.t).r, k.expected, 1e-4f) << k.repeatable << " " << k.speed << " " << k.t;
  }
}

class ColorPickingTest : public SlimeSceneTest {
 protected:
  void TearDown() override {
    ShellHooks::calls() = {};
    SlimeSceneTest::TearDown();
  }
  // A 2 x 2 wheel: red bottom left, green bottom right, blue top left, and a clear top right.
  static std::shared_ptr<Texture2D> Quads() {
    auto t = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    t->SetPixel(0, 0, Color(1, 0, 0, 1));
    t->SetPixel(1, 0, Color(0, 1, 0, 1));
    t->SetPixel(0, 1, Color(0, 0, 1, 1));
    t->SetPixel(1, 1, Color(1, 1, 1, 0));
    return t;
  }
  // Screen pixels (y up) of a point given in the picker's top-down units.
  static Vector2 Up(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
  Color SlimeColor() const { return slime->renderer()->material()->GetColor("_Color"); }
};

TEST_F(ColorPickingTest, TheSlimeTakesThePixelUnderAHeldFinger) {
  ColorPicker* picker = nullptr;
  LoadScene([&](Scene& s) {
    Build(s);
    auto* gm = s.CreateGameObject("GameManager")->AddComponent<GameManager>();
    gm->slimePhysics = slime;
    picker = s.CreateGameObject("ColorWheel")->AddComponent<ColorPicker>();
    picker->gm = gm;
  });
  host.Frame();
  picker->colorPicker = Quads();
  picker->colorPanelRect = Rect(100, 100, 200, 200);
  const Color before = SlimeColor();
  UIBatch batch;

  EventSystem::PointerDown(1, Up({150, 250}));  // bottom left quarter
  ImmediateGUI::RunPass(batch);
  EXPECT_EQ(SlimeColor(), Color(1, 0, 0, 1));
  EventSystem::PointerMove(1, Up({250, 250}));  // slides right while held
  ImmediateGUI::RunPass(batch);
  EXPECT_EQ(SlimeColor(), Color(0, 1, 0, 1));
  EventSystem::PointerMove(1, Up({250, 150}));  // the clear corner changes nothing
  ImmediateGUI::RunPass(batch);
  EXPECT_EQ(SlimeColor(), Color(0, 1, 0, 1));
  EventSystem::PointerUp(1, Up({250, 150}));
  EventSystem::PointerDown(2, Up({20, 20}));  // outside the square, then sliding in
  EventSystem::PointerMove(2, Up({150, 150}));
  ImmediateGUI::RunPass(batch);
  EXPECT_EQ(SlimeColor(), Color(0, 1, 0, 1));
  EventSystem::PointerUp(2, Up({150, 150}));
  EXPECT_NE(before, Color(0, 1, 0, 1));
}

TEST_F(ColorPickingTest, OpeningAndClosingTheCreatorLeavesTheBannerAndBottomBarShown) {
  bool banner = true, header = false;
  ShellHooks::calls().HideBanner = [&] { banner = false; };
  ShellHooks::calls().ShowBanner = [&] { banner = true; };
  ShellHooks::calls().ShowHeaderCoinBar = [&](bool h) { header = h; };
  GameObject* panel = nullptr;
  LoadScene([&](Scene& s) {
    panel = s.CreateGameObject("SlimeCreatorPanel");
    panel->AddComponent<CreatePanelUI>();
    panel->SetActive(false);
  });
  host.Frame();
  EXPECT_TRUE(banner);
  panel->SetActive(true);
  EXPECT_FALSE(banner);
  EXPECT_TRUE(header);
  panel->SetActive(false);
  EXPECT_TRUE(banner);
  EXPECT_FALSE(header);
  // Without an advert controller there is no banner to swap, and nothing fails.
  ShellHooks::calls() = {};
  panel->SetActive(true);
  panel->SetActive(false);
}

}  // namespace
}  // namespace gx::test
