// Pictures: readable pixels, PNG and JPEG round trips, undecodable files, the texture loader,
// reading pixels back from a render target.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "game/common/RenderHelpers.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {
namespace {

std::shared_ptr<Texture2D> Gradient(int w, int h, TextureFormat f = TextureFormat::RGBA32) {
  auto t = std::make_shared<Texture2D>(w, h, f, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y, {float(x) / float(w - 1), float(y) / float(h - 1), 0.25f, (x + y) % 2 ? 1.0f : 0.5f});
  return t;
}

TEST(Texture2DPixels, SetAndGetWithEdgesAndWrongSizes) {
  Texture2D t(4, 3);
  EXPECT_EQ(t.GetPixel(2, 1), Color::white());  // new pictures are opaque white
  t.SetPixel(3, 2, Color::red());
  EXPECT_EQ(t.GetPixel(3, 2), Color::red());
  EXPECT_EQ(t.GetPixel(9, 9), Color::red());  // reads clamp to the edge
  t.SetPixel(-1, 0, Color::blue());           // writes outside are ignored
  EXPECT_EQ(t.GetPixel(0, 0), Color::white());
  LogCapture log;
  std::vector<Color> wrong(5);
  t.SetPixels(wrong);
  EXPECT_EQ(t.GetPixel(0, 0), Color::white());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Texture2DPixels, RGB24KeepsAlphaOpaque) {
  Texture2D t(2, 2, TextureFormat::RGB24, false);
  t.SetPixel(0, 0, {0.2f, 0.4f, 0.6f, 0.1f});
  EXPECT_EQ(t.GetPixel(0, 0).a, 1.0f);
}

TEST(Texture2DCodec, PngRoundTripIsExactAndKeepsRowOrder) {
  for (TextureFormat f : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    auto t = Gradient(7, 5, f);
    auto png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Texture2D back(2, 2);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 7);
    EXPECT_EQ(back.height(), 5);
    EXPECT_EQ(back.GetPixels32(), t->GetPixels32());
  }
}

TEST(Texture2DCodec, JpegRoundTripIsCloseAndOpaque) {
  auto t = Gradient(16, 16);
  auto jpg = t->EncodeToJPG(95);
  ASSERT_GT(jpg.size(), 2u);
  EXPECT_EQ(jpg[0], 0xFF);
  EXPECT_EQ(jpg[1], 0xD8);
  Texture2D back(2, 2);
  ASSERT_TRUE(back.LoadImage(jpg));
  Color a = t->GetPixel(12, 3), b = back.GetPixel(12, 3);
  EXPECT_NEAR(a.r, b.r, 0.06f);
  EXPECT_NEAR(a.g, b.g, 0.06f);
  EXPECT_EQ(b.a, 1.0f);
}

TEST(Texture2DCodec, UndecodableBytesLeaveTheTexture) {
  Texture2D t(2, 2);
  std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(t.LoadImage(junk));
  EXPECT_FALSE(t.LoadImage({}));
  // A header that claims a picture too large to hold is refused before anything is allocated.
  auto huge = Texture2D(2, 2).EncodeToPNG();
  for (int i : {16, 20}) {  // width and height in the header chunk, big-endian: 9000
    huge[i] = 0, huge[i + 1] = 0, huge[i + 2] = 0x23, huge[i + 3] = 0x28;
  }
  EXPECT_FALSE(t.LoadImage(huge));
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.height(), 2);
}

// The header's size decides before decoding: above the pixel limit a picture is refused (within
// the side limit of the decoder, too), a big one that fits is scaled down to the longest side.
TEST(Texture2DCodec, PicturesAreRefusedOrScaledByTheirHeaderSize) {
  struct Case {
    int w, h;  // as the header claims
    bool loads;
    int loadedW, loadedH;
    int maxSide = Texture2D::kMaxPictureSide;
  } cases[] = {
      {6000, 4001, false, 0, 0},                                     // just above 24 megapixels
      {8192, 8192, false, 0, 0},  {3000, 200, true, 2048, 136},      // a real picture, scaled down
      {2048, 16, true, 2048, 16}, {1024, 512, true, 256, 128, 256},  // an icon's size asked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    std::vector<uint8_t> png;
    if (c.loads) {
      png = Gradient(c.w, c.h)->EncodeToPNG();
    } else {
      png = Texture2D(2, 2).EncodeToPNG();
      for (int at : {16, 20}) {  // width and height in the header chunk, big-endian
        const uint32_t v = static_cast<uint32_t>(at == 16 ? c.w : c.h);
        png[at] = uint8_t(v >> 24), png[at + 1] = uint8_t(v >> 16), png[at + 2] = uint8_t(v >> 8),
        png[at + 3] = uint8_t(v);
      }
    }
    const Texture2D::PictureCheck header = Texture2D::CheckPicture(png);
    EXPECT_TRUE(header.decodable);
    EXPECT_EQ(header.width, c.w);
    Texture2D t(2, 2);
    EXPECT_EQ(t.LoadImage(png, c.maxSide), c.loads);
    EXPECT_EQ(t.width(), c.loads ? c.loadedW : 2);
    EXPECT_EQ(t.height(), c.loads ? c.loadedH : 2);
    if (c.loads) {  // averaged, not sampled: the gradient's ends stay near 0 and 1
      EXPECT_LT(t.GetPixel(0, 0).r, 0.01f);
      EXPECT_GT(t.GetPixel(t.width() - 1, 0).r, 0.99f);
    }
    LogCapture log;
    auto decoded = GfxAssets::DecodeTexture("Photo", png.data(), png.size());
    EXPECT_EQ(log.lines().size(), c.loads ? 0u : 1u);
  }
}

class TextureLoader : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    DataFolders::SetPackaged(dir_.string());
    Files::CreateDirectories(Path("Textures"));
    Assets::Clear();
    GfxAssets::Register();
  }
};

TEST_F(TextureLoader, FindsPicturesByNameWithOrWithoutExtension) {
  auto png = Gradient(3, 2)->EncodeToPNG();
  ASSERT_TRUE(Files::WriteAtomic(Path("Textures/Goo.png"), png));
  auto jpg = Gradient(4, 4)->EncodeToJPG();
  ASSERT_TRUE(Files::WriteAtomic(Path("Textures/Spot.jpg"), jpg));
  auto goo = Assets::Load<Texture2D>("Textures/Goo");
  ASSERT_TRUE(goo);
  EXPECT_EQ(goo->name, "Goo");
  EXPECT_EQ(goo->width(), 3);
  EXPECT_TRUE(Assets::Load<Texture2D>("Textures/Goo.png"));
  ASSERT_TRUE(Assets::Load<Texture2D>("Textures/Spot"));
  EXPECT_EQ(Assets::Load<Texture2D>("Textures/Spot")->width(), 4);
  LogCapture log;
  EXPECT_FALSE(Assets::Load<Texture2D>("Textures/Missing"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // a missing picture just leaves the slot empty
}

TEST_F(TextureLoader, DamagedPictureGivesBlankPlaceholderAndWarning) {
  ASSERT_TRUE(Files::WriteAtomic(Path("Textures/Broken.png"), std::string("not a picture")));
  LogCapture log;
  auto t = Assets::Load<Texture2D>("Textures/Broken");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->height(), 2);
  EXPECT_TRUE(log.ContainsSubstring("Textures/Broken cannot be decoded"));
}

class ReadBack : public GfxFixture {};

TEST_F(ReadBack, ReadPixelsFromTheActiveTargetIntoAnOffset) {
  Camera* cam = nullptr;
  LoadScene([&](Scene& s) {
    cam = MakeCamera(s);
    cam->backgroundColor = {0, 1, 0, 1};
  });
  auto rt = std::make_shared<RenderTexture>(8, 8, 0);
  cam->targetTexture = rt;
  cam->Render();
  Texture2D pic(6, 6);
  RenderTexture::SetActive(rt.get());
  pic.ReadPixels(0, 0, 4, 4, 3, 3);  // partly outside the picture: only what fits is copied
  RenderTexture::SetActive(nullptr);
  EXPECT_EQ(pic.GetPixel(2, 2), Color::white());
  EXPECT_EQ(pic.GetPixel(3, 3), Color::green());
  EXPECT_EQ(pic.GetPixel(5, 5), Color::green());
}

// Interface pictures drop their pixels once on the device and still draw; slime textures, whose
// hue is turned on the CPU, stay readable.
TEST_F(ReadBack, DrawnOnlyPicturesKeepNoPixelsButStillDraw) {
  DataFolders::SetPackaged(dir_.string());
  Assets::Clear();
  GfxAssets::Register();
  auto red = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
  red->SetPixels32(std::vector<Color32>(16, Color32(255, 0, 0, 255)));
  for (const char* folder : {"UI", "Textures"}) {
    Files::CreateDirectories(Path(folder));
    ASSERT_TRUE(Files::WriteAtomic(Path(std::string(folder) + "/Red.png"), red->EncodeToPNG()));
  }
  auto ui = Assets::Load<Texture2D>("UI/Red"), slime = Assets::Load<Texture2D>("Textures/Red");
  ASSERT_TRUE(ui && slime);
  Camera* cam = nullptr;
  LoadScene([&](Scene& s) {
    cam = MakeCamera(s);
    auto m = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
    m->SetMainTexture(ui);
    MakeSheet(s, m);
  });
  EXPECT_EQ(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2), Color::red());
  slime->BindId();
  EXPECT_FALSE(ui->isReadable());
  EXPECT_TRUE(ui->GetPixels32().empty());
  EXPECT_TRUE(ui->EncodeToPNG().empty());
  EXPECT_TRUE(slime->isReadable());
  EXPECT_EQ(slime->GetPixel(1, 1), Color::red());
  // A readable copy still comes from the device.
  EXPECT_EQ(Utilities::TextureToReadable(*ui)->GetPixel(1, 1), Color::red());
  // A new device (a lost context given back) gets the picture from the kept file bytes.
  Graphics::ShutdownDevice();
  Graphics::InitDevice();
  EXPECT_EQ(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2), Color::red());
  EXPECT_FALSE(ui->isReadable());
}

}  // namespace
}  // namespace gx::test
