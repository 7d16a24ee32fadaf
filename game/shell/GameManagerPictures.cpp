// The scene controller's pictures: the game link shared, and the screen picture (the main
// interface hidden for a second, the frame read at its end, written by a worker thread after a
// short pause, then shared and saved to the gallery without a message).
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/services/Gallery.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/PictureTexts.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"

namespace gx {
namespace {
// Set while a screen picture's file is being written.
std::atomic<int> writesRunning{0};

std::string PicturePath() { return DataFolders::Writable() + PictureTexts::kFileName; }
}  // namespace

bool GameManager::screenPictureWritten() const { return writesRunning.load() == 0; }

void GameManager::ShareGame() {
  ShareRequest req;
  req.subject = PictureTexts::kGameSubject;
  req.title = PictureTexts::kGameTitle;
  req.text = GameStoreURL;
  Ref<GameManager> self(this);
  ShareSheet::Share(req, [self](ShareResult r) {
    GameManager* g = self.get();
    if (!g) return;
    if (r == ShareResult::Copied)
      g->ShowMessage(PictureTexts::kLinkCopied);
    else if (r == ShareResult::Failed)
      g->ShowMessage(PictureTexts::kLinkNotShared);
  });
}

void GameManager::ShareImageAndSave() {
  StartRoutine(HideNShowCanvas());
  StartRoutine(ScreenPicture());
}

Routine GameManager::HideNShowCanvas() {
  if (MainCanvas) MainCanvas->SetActive(false);
  if (CanvasGroup* g = CoinGemTopInfoHeaderBar.get()) g->alpha = 0;
  co_await WaitForSeconds{1};
  if (MainCanvas) MainCanvas->SetActive(true);
  if (CanvasGroup* g = CoinGemTopInfoHeaderBar.get()) g->alpha = 1;
}

Routine GameManager::ScreenPicture() {
  co_await WaitForEndOfFrame{};
  if (SoundManager::instance) SoundManager::instance->PlayScreenshotSound();
  const std::string path = PicturePath();
  const int w = Screen::width(), h = Screen::height();
  auto image = std::make_shared<Texture2D>(std::max(1, w), std::max(1, h), TextureFormat::RGBA32, false);
  image->ReadPixels(0, 0, w, h, 0, 0);
  for (int i = 0; i < 8; ++i) co_await NextFrame{};
  image->Apply();
  auto bytes = std::make_shared<std::vector<uint8_t>>(image->EncodeToPNG());
  ++writesRunning;
#if defined(GLOOPIX_WEB)
  // The browser build has no worker threads: the write happens here.
  Files::WriteAtomic(path, *bytes);
  --writesRunning;
#else
  std::thread([path, bytes] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Files::WriteAtomic(path, *bytes);
    --writesRunning;
  }).detach();
#endif
  for (int i = 0; i < 8; ++i) co_await NextFrame{};
  co_await WaitUntil{[] { return writesRunning.load() == 0; }};
  image.reset();
  ShareImage();
  SaveToGallery();
}

void GameManager::ShareImage() {
  ShareRequest req;
  req.filePath = PicturePath();
  req.title = PictureTexts::kPictureTitle;
  req.text = PictureTexts::kPictureText;
  ShareSheet::Share(req);
}

void GameManager::SaveToGallery() {
  Gallery::SaveImageToGallery(PicturePath(), PictureTexts::kAlbum, PictureTexts::kNamePattern);
}

}  // namespace gx
