// The scene controller's pictures: the game link shared, and the screen picture (the main
// interface hidden for a second, the frame read at its end, written by a worker thread after a
// short pause, then shared and saved to the gallery without a message).
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Texture.h"
#include "engine/services/Gallery.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Canvas.h"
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

void GameManager::PanelShare(bool show) {
  if (show) SwitchOffUIBoxes({});
  if (SharePanel) SharePanel->SetActive(show);
}

void GameManager::ShareImageAndSave() {
  StartRoutine(HideNShowCanvas());
  StartRoutine(ScreenPicture());
}

Routine GameManager::HideNShowCanvas() {
  if (MainCanvas) MainCanvas->SetActive(false);
  if (CanvasGroup* g = CoinGemTopInfoHeaderBar.get()) g->alpha = 0;
  // The rest of the interface (the banner, the help finger, any other layer) steps aside too, and
  // comes back even when the routine is cut short.
  struct Hidden {
    std::vector<Ref<Canvas>> canvases;
    Ref<Camera> camera;
    int mask = 0;
    ~Hidden() {
      for (Ref<Canvas>& c : canvases)
        if (c) c->SetEnabled(true);
      if (camera) camera->cullingMask = mask;
    }
  } hidden;
  // The tutorial's hand is drawn in the scene, on the overlay layer.
  if (Camera* cam = Camera::main(); cam && LayerMask::NameToLayer("Overlay") >= 0) {
    hidden.camera = cam;
    hidden.mask = cam->cullingMask;
    cam->cullingMask &= ~(1 << LayerMask::NameToLayer("Overlay"));
  }
  for (Canvas* c : std::vector<Canvas*>(Canvas::All()))
    if (c->isRootCanvas()) {
      hidden.canvases.emplace_back(c);
      c->SetEnabled(false);
    }
  co_await WaitForSeconds{1};
  if (MainCanvas) MainCanvas->SetActive(true);
  if (CanvasGroup* g = CoinGemTopInfoHeaderBar.get()) g->alpha = 1;
}

Routine GameManager::ScreenPicture() {
  co_await WaitForEndOfFrame{};
  if (SoundManager::instance) SoundManager::instance->PlayScreenshotSound();
  const std::string path = PicturePath();
  // The window as drawn, at its full size (a big window renders the scene at a lower resolution).
  auto image = ScreenCapture::CaptureScreenshotAsTexture();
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
