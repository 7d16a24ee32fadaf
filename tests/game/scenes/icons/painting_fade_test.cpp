// The painting slime of the main scene on the real renderer: its paint fades back into the bare
// canvas, not into any other picture of the slime's material.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/paint/PaintPass.h"
#include "engine/paint/PaintableTexture.h"
#include "game/modes/PainterTools.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "tests/game/scenes/icons/MainSceneGfxFixture.h"

namespace gx::test {
namespace {

class PaintingFade : public MainSceneGfxFixture {
 protected:
  // The paint target as it is on the device.
  static std::unique_ptr<Texture2D> ReadBack(RenderTexture& rt) {
    auto pic = std::make_unique<Texture2D>(rt.width(), rt.height(), TextureFormat::RGBA32, false);
    RenderTexture::SetActive(&rt);
    pic->ReadPixels(0, 0, rt.width(), rt.height(), 0, 0);
    RenderTexture::SetActive(nullptr);
    return pic;
  }
};

TEST_F(PaintingFade, PaintFadesBackIntoTheCanvas) {
  ASSERT_TRUE(GameManager::Instance);
  GameManager::Instance->OpenSlimePainterPanel();
  host.RunSeconds(0.3f);
  slime = SlimePhysics::Instance;  // painting brings its own slime
  ASSERT_EQ(slime->slimeName, "PRIVATE_painting_slime");
  GameObject* brush = GameObject::Find("FingerBrush");
  ASSERT_TRUE(brush && brush->activeInHierarchy());
  auto* fade = brush->GetComponent<SlimeFade>();
  auto* texture = slime->gameObject()->GetComponent<PaintableTexture>();
  ASSERT_TRUE(fade && texture);
  ASSERT_TRUE(texture->Prepare());  // as the first dab does
  RenderTexture& rt = *texture->target();
  const auto canvas = ReadBack(rt);

  Texture2D red(4, 4, TextureFormat::RGBA32, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) red.SetPixel(x, y, {1, 0, 0, 1});
  red.Apply();
  PaintPass::Fill(rt, &red);  // painted all over
  const int w = rt.width(), h = rt.height();
  EXPECT_GT(ReadBack(rt)->GetPixel(w / 2, h / 2).r, 0.95f);

  fade->FadeNow(1);
  const auto faded = ReadBack(rt);
  for (auto [x, y] : {std::pair{3, 3}, {w / 2, h / 3}, {w / 3, h / 2}, {w - 4, h - 4}}) {
    const Color want = canvas->GetPixel(x, y), got = faded->GetPixel(x, y);
    EXPECT_NEAR(got.r, want.r, 0.02f) << x << "," << y;
    EXPECT_NEAR(got.g, want.g, 0.02f) << x << "," << y;
    EXPECT_NEAR(got.b, want.b, 0.02f) << x << "," << y;
  }
}

}  // namespace
}  // namespace gx::test
