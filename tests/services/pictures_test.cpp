// Pictures from outside: refused before decoding when too large, refused when not a picture or
// damaged, scaled down to the longest side asked for.
#include "engine/core/Files.h"
#include "engine/gfx/Texture.h"
#include "engine/services/PictureFile.h"
#include "tests/core/CoreFixture.h"

namespace gx::test {
namespace {

// Writes picture bytes to files under the fixture's path and loads them back through
// PictureFile::Load, checking either the null result with its reason or the size and colours of
// the texture.
class PicturesTest : public CoreFixture {};

// A PNG whose header claims w × h but carries almost no data.
std::vector<uint8_t> PngHeaderClaiming(uint32_t w, uint32_t h) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length goes out high byte first and counts only the data, not the four type letters or the
  // closing sum.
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
  // Half the bytes keep the PNG signature but lose at least the closing chunk.
  std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // A fragment to find in the reported reason, so the rest of the wording may change freely.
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
    EXPECT_EQ(PictureFile::Load(Path(c.name), 2048, &why), nullptr) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
  // A missing file must also give null and some reason, but its wording is left open.
  std::string why;
  EXPECT_EQ(PictureFile::Load(Path("missing.png"), 2048, &why), nullptr);
  EXPECT_FALSE(why.empty());
}

TEST_F(PicturesTest, LargePicturesAreScaledDownToTheLongestSide) {
  Texture2D big(300, 120, TextureFormat::RGBA32, false);
  // Red left and blue right halves would expose a mirrored or cropped result.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 300; ++x) big.SetPixel(x, y, x < 150 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
  ASSERT_TRUE(Files::WriteAtomic(Path("big.png"), big.EncodeToPNG()));
  // The longer side goes from 300 to 100, a third, so 120 becomes 40.
  auto t = PictureFile::Load(Path("big.png"), 100);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 100);
  EXPECT_EQ(t->height(), 40);
  // The colour seam moves from x = 150 to 50, so samples at 10 and 90 stay clear of blending
  // there.
  EXPECT_GT(t->GetPixel(10, 20).r, 0.9f);
  EXPECT_GT(t->GetPixel(90, 20).b, 0.9f);
  // A limit above the longest side must not enlarge the picture.
  auto same = PictureFile::Load(Path("big.png"), 2048);
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->width(), 300);
}

}  // namespace
}  // namespace gx::test
