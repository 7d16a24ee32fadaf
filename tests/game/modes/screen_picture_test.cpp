// The scene controller's screen picture: the main interface hidden for a second, the file written
// (by a worker thread) before it is shared and saved, the gallery save without a message; and the
// game link.
#include <chrono>
#include <thread>

#include "engine/core/Files.h"
#include "engine/gfx/Display.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/GameManager.h"
#include "tests/game/modes/ModesFixture.h"

namespace gx::test {
namespace {

class ScreenPictureTest : public ModesFixture {
 protected:
  GameManager* StartController() {
    StartWith([this](Scene& s) {
      canvas = s.CreateGameObject("MainCanvas", nullptr, std::make_unique<RectTransform>());
      headerGroup =
          s.CreateGameObject("HeaderBar", nullptr, std::make_unique<RectTransform>())->AddComponent<CanvasGroup>();
    });
    gm = SceneManager::ActiveScene()->CreateGameObject("GameManager")->AddComponent<GameManager>();
    gm->MainCanvas = canvas;
    gm->CoinGemTopInfoHeaderBar = headerGroup;
    gm->GameStoreURL = "https://example.org/gloopix";
    host.Frame();
    return gm;
  }
  GameManager* gm = nullptr;
  GameObject* canvas = nullptr;
  CanvasGroup* headerGroup = nullptr;
};

TEST_F(ScreenPictureTest, TheScreenPictureIsWrittenBeforeItIsSharedAndSaved) {
  StartController();
  const std::string file = DataFolders::Writable() + "/MyPaintedSlime.png";
  ASSERT_TRUE(Files::WriteAtomic(file, std::string("an earlier painting")));
  ShareSheet::QueueTestAnswer(ShareResult::Shared);
  Gallery::QueueTestAnswer(false);  // a failing save: the file stays, and this path shows no message
  gm->ShareImageAndSave();
  EXPECT_FALSE(canvas->activeSelf());
  EXPECT_EQ(headerGroup->alpha, 0);
  host.RunFrames(9);
  EXPECT_FALSE(ShareSheet::lastRequest()) << "shared before the file was written";
  // The write waits a tenth of a second of real time on its thread.
  for (int i = 0; i < 300 && !ShareSheet::lastRequest(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    host.Frame();
  }
  ASSERT_TRUE(ShareSheet::lastRequest());
  EXPECT_EQ(ShareSheet::lastRequest()->filePath, file);
  EXPECT_EQ(ShareSheet::lastRequest()->title, "Gloopix time");
  Texture2D pic(1, 1);
  ASSERT_TRUE(pic.LoadImage(Files::ReadAll(file).value()));
  EXPECT_EQ(pic.width(), Display::nativeWidth()) << "only the screen picture, at the window's size, is in the file";
  EXPECT_EQ(pic.height(), Display::nativeHeight());
  host.RunSeconds(1);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_EQ(headerGroup->alpha, 1);
  EXPECT_TRUE(gm->screenPictureWritten());
  EXPECT_TRUE(gm->shownMessage().empty());
}

TEST_F(ScreenPictureTest, TheGameLinkIsSharedWithItsTexts) {
  StartController();
  ShareSheet::QueueTestAnswer(ShareResult::Copied);
  gm->ShareGame();
  ASSERT_TRUE(ShareSheet::lastRequest());
  EXPECT_EQ(ShareSheet::lastRequest()->subject, "Color Gloopix Games");
  EXPECT_EQ(ShareSheet::lastRequest()->title, "Play The New Gloopix Now!");
  EXPECT_EQ(ShareSheet::lastRequest()->text, "https://example.org/gloopix");
}

}  // namespace
}  // namespace gx::test
