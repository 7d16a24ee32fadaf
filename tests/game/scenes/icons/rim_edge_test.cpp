// The bowl's rim at 1080 × 1920, drawn the way the game draws the scene there: its inner edge is
// antialiased (pixels part way between rim and slime) and follows the true circle to well within a
// pixel, with no stair-steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderScale.h"
#include "engine/gfx/Texture.h"
#include "game/sim/SlimePhysics.h"
#include "tests/game/scenes/icons/MainSceneGfxFixture.h"

namespace gx::test {
namespace {

using RimEdge = MainSceneGfxFixture;

TEST_F(RimEdge, IsAntialiasedAtPhoneResolution) {
  constexpr int kW = 1080, kH = 1920;
  Display::SetDrawableSize(kW, kH);
  RenderScale::Start(4);  // as the slime starts it on a wide screen at High
  EXPECT_EQ(Screen::width(), kW);
  const int samples = Display::sceneAntiAliasing();
  EXPECT_GE(samples, 4);
  if (slime->links.HelperItems) slime->links.HelperItems->SetActive(false);
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  host.Frame();
  auto rt = std::make_shared<RenderTexture>(kW, kH, 24, samples);
  cam->targetTexture = rt;
  cam->Render();
  cam->targetTexture = nullptr;
  Texture2D pic(kW, kH, TextureFormat::RGBA32, false);
  RenderTexture::SetActive(rt.get());
  pic.ReadPixels(0, 0, kW, kH, 0, 0);
  RenderTexture::SetActive(nullptr);
  RenderScale::Stop();

  const Vector3 c = cam->WorldToViewportPoint({0, 0, 0});
  const float cx = c.x * kW, cy = c.y * kH;
  const float r = (cam->WorldToViewportPoint({4.6f, 0, 0}).x - c.x) * kW;  // the rim's inner edge
  // Rows across the upper right arc, from 25° to 65°: the edge runs diagonally there.
  int rows = 0, softRows = 0;
  float worst = 0;
  for (int y = static_cast<int>(cy + r * std::sin(0.44f)); y < static_cast<int>(cy + r * std::sin(1.13f)); ++y) {
    const float dy = static_cast<float>(y) + 0.5f - cy;
    const float edge = cx + std::sqrt(r * r - dy * dy);  // true edge, in pixel coordinates
    const int e = static_cast<int>(edge);
    const float inside = Luma(pic.GetPixel(e - 5, y)), outside = Luma(pic.GetPixel(e + 5, y));
    if (outside - inside < 0.2f) continue;  // no contrast on this row to tell the edge by
    ++rows;
    const float mid = 0.5f * (inside + outside);
    bool soft = false;
    float found = -1;
    for (int x = e - 3; x <= e + 3; ++x) {
      const float t = (Luma(pic.GetPixel(x, y)) - inside) / (outside - inside);
      if (t > 0.15f && t < 0.85f) soft = true;
      const float a = Luma(pic.GetPixel(x, y)), b = Luma(pic.GetPixel(x + 1, y));
      if (found < 0 && a < mid && b >= mid) found = static_cast<float>(x) + 0.5f + (mid - a) / (b - a);
    }
    softRows += soft ? 1 : 0;
    if (found >= 0) worst = std::max(worst, std::fabs(found - edge));
  }
  ASSERT_GT(rows, 100);
  EXPECT_GT(static_cast<float>(softRows) / static_cast<float>(rows), 0.6f) << "edge pixels are all or nothing";
  EXPECT_LT(worst, 0.75f) << "the edge steps away from the circle";
}

}  // namespace
}  // namespace gx::test
