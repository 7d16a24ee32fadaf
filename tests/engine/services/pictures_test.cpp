// Pictures from outside: refused before decoding when too large, refused when not a picture or
// damaged, scaled down to the longest side asked for.
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/gfx/Texture.h"
#include "engine/services/PictureFile.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class PicturesTest : public CoreFixture {};

// A PNG whose header claims w × h but carries almost no data.
std::vector<uint8_t> PngHeaderClaiming(uint32_t w, uint32_t h) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto chunk = [&](const char* type, std::vector<uint8_t> data) {
    const uint32_t n = static_cast<uint32_t>(data.size());
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(n >> s));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    out.insert(out.end(), 4, 0);  // the decoder does not check chunk sums
  };
  std::vector<uint8_t> ihdr;
  for (uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<uint8_t>(v >> s));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  chunk("IHDR", ihdr);
  chunk("IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  chunk("IEND", {});
  return out;
}

TEST_F(PicturesTest, BadPicturesAreRefusedWithAReason) {
  Texture2D good(64, 32, TextureFormat::RGBA32, false);
  std::vector<uint8_t> png = good.EncodeToPNG();
  std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* why;
  } cases[] = {
      {"text.png", {'h', 'e', 'l', 'l', 'o'}, "not a usable picture"},
      {"huge.png", PngHeaderClaiming(20000, 20000), "not a usable picture"},  // the header reader gives up
      {"large.png", PngHeaderClaiming(8000, 7000), "above the limit"},
      {"truncated.png", truncated, "damaged"},
      {"empty.png", {}, "empty"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Files::WriteAtomic(Path(c.name), c.bytes));
    std::string why;
    EXPECT_EQ(PictureFile::Load(Path(c.name), &why), nullptr) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
  std::string why;
  EXPECT_EQ(PictureFile::Load(Path("missing.png"), &why), nullptr);
  EXPECT_FALSE(why.empty());
  // Sizes around the pictures' own limit (above the other assets'): read and judged, or too large.
  for (auto [megabytes, reason] : {std::pair{70, "not a usable picture"}, std::pair{97, "file too large"}}) {
    const std::string file = Path("sparse.png");
    std::filesystem::remove(file);
    std::ofstream(file).close();
    std::filesystem::resize_file(file, static_cast<uintmax_t>(megabytes) << 20);
    EXPECT_EQ(PictureFile::Load(file, &why), nullptr);
    EXPECT_EQ(why, reason) << megabytes << " MB";
  }
}

TEST_F(PicturesTest, LargePicturesAreScaledDownToTheLongestSide) {
  Texture2D big(3000, 1200, TextureFormat::RGBA32, false);
  std::vector<Color32> px(3000 * 1200);
  for (int y = 0; y < 1200; ++y)
    for (int x = 0; x < 3000; ++x)
      px[static_cast<size_t>(y) * 3000 + x] = x < 1500 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
  big.SetPixels32(px);
  ASSERT_TRUE(Files::WriteAtomic(Path("big.png"), big.EncodeToPNG()));
  auto t = PictureFile::Load(Path("big.png"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), Texture2D::kMaxPictureSide);
  EXPECT_EQ(t->height(), 819);
  EXPECT_GT(t->GetPixel(10, 20).r, 0.9f);
  EXPECT_GT(t->GetPixel(2000, 20).b, 0.9f);
  EXPECT_TRUE(t->mipChain());
}

}  // namespace
}  // namespace gx::test
