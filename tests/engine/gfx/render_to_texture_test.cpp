// The rendering helpers of Utilities: a camera into a readable picture, a readable copy of a texture.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "game/common/RenderHelpers.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {
namespace {

// Checks the helpers that turn a camera's view or a texture into a picture the CPU can read. SetUp
// hides a white sheet on layer 8 from the camera's own mask, so the sheet shows only if the helper
// swaps the mask for the named layers. The tests then look at the pixels and at what the helper
// must put back: mask, camera target and active target.
class RenderToTexture : public GfxFixture {
 protected:
  // The base fixture comes first because the scene needs what it sets up; TearDown goes the other
  // way round.
  void SetUp() override {
    GfxFixture::SetUp();
    LayerMask::SetLayerName(8, "Slime");
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      cam->cullingMask = LayerMask::GetMask({"Default"});
      GameObject* sheet = MakeSheet(s, std::make_shared<Material>(Shader::Find("Gloopix/Unlit")));
      sheet->layer = 8;
    });
  }
  void TearDown() override {
    LayerMask::SetLayerName(8, "");
    GfxFixture::TearDown();
  }
  Camera* cam = nullptr;
};

// Gives the camera and the active slot different targets beforehand, so a helper that merely reset
// them to null would be caught.
TEST_F(RenderToTexture, DrawsTheNamedLayersAndRestoresCameraAndTarget) {
  auto keepTarget = std::make_shared<RenderTexture>(16, 16);
  cam->targetTexture = keepTarget;
  auto active = std::make_shared<RenderTexture>(4, 4, 0);
  RenderTexture::SetActive(active.get());
  int mask = cam->cullingMask;

  auto pic = Utilities::RenderToTexture(*cam, 32, 24, std::vector<std::string>{"Slime"});
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 32);
  EXPECT_EQ(pic->height(), 24);
  EXPECT_FALSE(pic->mipChain());
  EXPECT_GT(pic->GetPixel(16, 12).r, 0.9f);  // the sheet, on a layer the camera does not draw itself
  EXPECT_EQ(cam->cullingMask, mask);
  EXPECT_EQ(cam->targetTexture, keepTarget);
  EXPECT_EQ(RenderTexture::active(), active.get());
  // The active target is global and was set from a raw pointer, so it is cleared before the local
  // texture goes away.
  RenderTexture::SetActive(nullptr);
}

TEST_F(RenderToTexture, WithoutLayerNamesTheCameraKeepsItsMask) {
  auto pic = Utilities::RenderToTexture(*cam, 16, 16);
  ASSERT_TRUE(pic);
  EXPECT_LT(pic->GetPixel(8, 8).r, 0.1f);  // the camera's own mask leaves the sheet out
  EXPECT_EQ(cam->cullingMask, LayerMask::GetMask({"Default"}));
  EXPECT_FALSE(cam->targetTexture);
  EXPECT_EQ(RenderTexture::active(), nullptr);
}

// A picture of the right size is filled and returned itself. One with the right width but half the
// height gives null and an error, with its pixels and the camera unchanged.
TEST_F(RenderToTexture, IntoAGivenPictureOfTheRightSizeOnly) {
  auto given = std::make_shared<Texture2D>(16, 16);
  EXPECT_EQ(Utilities::RenderToTexture(*cam, 16, 16, std::vector<std::string>{"Slime"}, given), given);

  auto other = std::make_shared<Texture2D>(16, 8);
  other->SetPixel(0, 0, Color::blue());
  int mask = cam->cullingMask;
  LogCapture log;
  EXPECT_FALSE(Utilities::RenderToTexture(*cam, 16, 16, std::vector<std::string>{"Slime"}, other));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "resTx dimensions differ from specified width / height"));
  EXPECT_EQ(cam->cullingMask, mask);
  EXPECT_FALSE(cam->targetTexture);
  EXPECT_EQ(other->GetPixel(0, 0), Color::blue());
}

TEST_F(RenderToTexture, TextureToReadableCopiesPicturesAndTargets) {
  Texture2D src(3, 2);
  src.name = "Goo";
  // The last pixel of a picture that is not square: swapped axes or flipped rows would put the
  // colour elsewhere.
  src.SetPixel(2, 1, {0.2f, 0.4f, 0.6f, 0.8f});
  auto copy = Utilities::TextureToReadable(src);
  EXPECT_EQ(copy->name, "Goo");
  EXPECT_EQ(copy->GetPixels32(), src.GetPixels32());
  // Writing to the copy must not reach the source, which shows that the two do not share pixels.
  copy->SetPixel(0, 0, Color::black());
  EXPECT_EQ(src.GetPixel(0, 0), Color::white());

  auto rt = std::make_shared<RenderTexture>(8, 4, 0);
  rt->name = "Target";
  // The camera's mask leaves the sheet out, so the whole target takes this colour. Channels of 0
  // and 1 are stored exactly in 8 bits, which allows the exact comparison below.
  cam->backgroundColor = {1, 0, 1, 1};
  cam->targetTexture = rt;
  cam->Render();
  cam->targetTexture = nullptr;
  auto fromTarget = Utilities::TextureToReadable(*rt);
  EXPECT_EQ(fromTarget->name, "Target");
  EXPECT_EQ(fromTarget->width(), 8);
  EXPECT_EQ(fromTarget->GetPixel(5, 2), Color(1, 0, 1, 1));
}

// The sheet turned 30 degrees: its slanted edges are smoothed in the picture, and a plain target
// of the same scene shows only full and empty pixels.
TEST_F(RenderToTexture, PicturesHaveSmoothEdges) {
  GameObject::Find("Sheet")->transform()->localRotation = Quaternion::Euler(0, 0, 30);
  // Makes the view 4 units high, so that the sheet's edges fall inside the picture.
  cam->orthographicSize = 2;
  // Counts pixels that are neither sheet nor background: red is near 1 on the white sheet and near
  // 0 around it, so values between 0.1 and 0.9 occur only on smoothed edges.
  auto partial = [](const Texture2D& pic) {
    int n = 0;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x)
        if (float r = pic.GetPixel(x, y).r; r > 0.1f && r < 0.9f) ++n;
    return n;
  };
  auto smooth = Utilities::RenderToTexture(*cam, 64, 64, std::vector<std::string>{"Slime"});
  ASSERT_TRUE(smooth);
  EXPECT_GT(partial(*smooth), 40);
  // Shoot draws with the camera's own mask, which would leave the sheet out and make a count of
  // zero meaningless.
  cam->cullingMask = LayerMask::Everything;
  EXPECT_EQ(partial(*Shoot(*cam, 64, 64)), 0);
}

}  // namespace
}  // namespace gx::test
