// The game binary: offscreen frames and a screenshot of the glossy test sheet, and a clear
// message instead of a failure when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/gfx/Texture.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class GameBinary : public CoreFixture {
 protected:
  // The child's own leak check would only see the GL driver's allocations.
  int Run(const std::string& args) {
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) + " " + args;
    return std::system(cmd.c_str());
  }
};

TEST_F(GameBinary, OffscreenScreenshotShowsTheGlossySheet) {
  std::string shot = Path("shot.png"), log = Path("log.txt");
  ASSERT_EQ(Run("--offscreen --demo sheet --frames 30 --screenshot " + shot + " --data " + Path("data") + " --log " +
                log + " 2>/dev/null"),
            0);
  auto bytes = Files::ReadAll(shot);
  ASSERT_TRUE(bytes);
  Texture2D pic(2, 2);
  ASSERT_TRUE(pic.LoadImage(*bytes));
  EXPECT_EQ(pic.width(), 540);
  EXPECT_EQ(pic.height(), 960);
  Color corner = pic.GetPixel(5, 5), centre = pic.GetPixel(270, 420);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.6f);  // the dark background
  EXPECT_GT(centre.r + centre.b, 2.0f * centre.g);  // the pink and violet jelly
  int highlights = 0;
  for (int y = 300; y < 780; ++y)
    for (int x = 30; x < 510; ++x)
      if (Color c = pic.GetPixel(x, y); c.r > 0.95f && c.g > 0.9f && c.b > 0.95f) ++highlights;
  EXPECT_GT(highlights, 50);  // white specular highlights on the sheet
  EXPECT_TRUE(Files::ReadText(log).value_or("").find("Graphics: OpenGL ES 3") != std::string::npos);
}

TEST_F(GameBinary, WithoutDisplayItSaysHowToRunInstead) {
  std::string err = Path("err.txt");
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                    " --data " + Path("data") + " 2>" + err;
  int rc = std::system(cmd.c_str());
  EXPECT_NE(rc, 0);
  std::string text = Files::ReadText(err).value_or("");
  EXPECT_NE(text.find("--offscreen"), std::string::npos) << text;
  EXPECT_NE(text.find("scripts/play --web"), std::string::npos) << text;
}

TEST_F(GameBinary, BadOptionsAreRefusedWithUsage) {
  for (const char* args : {"--size 12", "--frames -3", "--bogus", "--demo nothing", "--seed", "--scene Nowhere"}) {
    std::string err = Path("err.txt");
    EXPECT_EQ(Run(std::string(args) + " --offscreen 2>" + err), 2 << 8) << args;
    EXPECT_FALSE(Files::ReadText(err).value_or("").empty()) << args;
  }
}

}  // namespace
}  // namespace gx::test
