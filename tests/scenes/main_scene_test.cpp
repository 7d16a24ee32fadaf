// The main scene: what the builder wires for the slime, and the game binary played offscreen with
// a script that presses and drags the slime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "game/scenes/MainScene.h"
#include "game/sim/SlimePhysics.h"
#include "tests/core/CoreFixture.h"

namespace gx::test {
namespace {

class MainSceneTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Input::Reset();
    Input::Install();
    Display::SetDrawableSize(540, 960);
  }
  void TearDown() override {
    Input::Reset();
    Display::SetResolution(0, 0, false);
    SlimePhysics::Records() = {};
    CoreFixture::TearDown();
  }
};

TEST_F(MainSceneTest, TheSlimeIsWiredToItsBowlLightsAndTutorial) {
  MainScene::Register();
  SceneManager::LoadScene(MainScene::kName);
  host.Frame();
  SlimePhysics* s = SlimePhysics::Instance;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sheet->VertexCount(), 1520);
  EXPECT_FALSE(s->slimeName.empty());
  ASSERT_TRUE(s->links.HelperItems && s->links.HelpFinger && s->links.BowlBlockers);
  EXPECT_TRUE(s->links.HelperItems->activeSelf());
  EXPECT_TRUE(s->SlimeLight);
  ASSERT_NE(s->audioPour, nullptr);  // all seven sources taken
  EXPECT_TRUE(s->audioSlimeMove->loop);
  // The blockers fit the screen's aspect: 0.9 / (270 / 480) at half resolution.
  EXPECT_NEAR(s->links.BowlBlockers->transform()->localScale.x, 1.6f, 1e-4f);
}

// A number after `"key": ` in a JSON text; NaN when absent.
float JsonNumber(const std::string& text, const std::string& key) {
  const auto at = text.find("\"" + key + "\": ");
  if (at == std::string::npos) return NAN;
  return std::strtof(text.c_str() + at + key.size() + 4, nullptr);
}

class GameScript : public CoreFixture {
 protected:
  int Play(const std::string& script) {
    const std::string file = Path("script.txt");
    std::ofstream(file) << script;
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) + " --offscreen --script " + file +
                            " --data " + Path("data") + " --log " + Path("log.txt") + " 2>/dev/null";
    return std::system(cmd.c_str());
  }
  // Pixels within r of the centre whose colour moved by more than a little between two pictures.
  static int ChangedAround(const Texture2D& a, const Texture2D& b, int cx, int cy, int r) {
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x) {
        const Color d = a.GetPixel(x, y) - b.GetPixel(x, y);
        if (std::fabs(d.r) + std::fabs(d.g) + std::fabs(d.b) > 0.06f) ++n;
      }
    return n;
  }
};

TEST_F(GameScript, APressAndADragDentTheSlime) {
  // Window pixels, origin bottom left; the press is away from the tutorial finger's path.
  ASSERT_EQ(Play("wait 3\n"
                 "state " + Path("before.json") + "\n"
                 "screenshot " + Path("before.png") + "\n"
                 "down 1 330 330\n"
                 "wait 20\n"
                 "state " + Path("press.json") + "\n"
                 "screenshot " + Path("press.png") + "\n"
                 "drag 1 330 330 250 600 20\n"
                 "quit\n"),
            0);
  const std::string before = Files::ReadText(Path("before.json")).value_or("");
  const std::string press = Files::ReadText(Path("press.json")).value_or("");
  EXPECT_EQ(JsonNumber(before, "vertexCount"), 1520);
  EXPECT_LT(JsonNumber(before, "maxZ"), 0.2f);  // at rest the dome bulges toward the viewer
  EXPECT_GT(JsonNumber(press, "maxZ"), 1.0f);   // the press pushes into the bowl
  EXPECT_GT(JsonNumber(press, "pinned"), 152);  // the border and the touched vertices

  Texture2D a(2, 2), b(2, 2);
  ASSERT_TRUE(a.LoadImage(Files::ReadAll(Path("before.png")).value_or(std::vector<uint8_t>{})));
  ASSERT_TRUE(b.LoadImage(Files::ReadAll(Path("press.png")).value_or(std::vector<uint8_t>{})));
  ASSERT_EQ(a.width(), b.width());
  // The dent's shading changes the picture under the finger (screenshots are at render resolution).
  const int cx = 330 * a.width() / 540, cy = 330 * a.height() / 960;
  const int changed = ChangedAround(a, b, cx, cy, 10), far = ChangedAround(a, b, a.width() - 30, a.height() / 2, 10);
  EXPECT_GT(changed, 40) << "far from the finger: " << far;
  EXPECT_LT(far, changed / 4);
}

}  // namespace
}  // namespace gx::test
