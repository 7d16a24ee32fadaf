// The painting's picture: the main camera alone rendered once into an off-screen target (so the
// interface is not in it), shown on the done panel, then written to the picture file and shared or
// saved to the gallery.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/services/Gallery.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/modes/ShareReport.h"
#include "game/modes/SlimePaintGameManager.h"

namespace gx {

Routine SlimePaintGameManager::TakePicture() {
  Camera* cam = Camera::main();
  // The window's own size: a big window renders the scene at a lower resolution, the picture does not.
  const int w = Display::nativeWidth() > 0 ? Display::nativeWidth() : Screen::width();
  const int h = Display::nativeHeight() > 0 ? Display::nativeHeight() : Screen::height();
  co_await WaitForEndOfFrame{};
  if (!cam || w <= 0 || h <= 0) {
    Log::Warning("No main camera to take the painting's picture");
    co_return;
  }
  auto target = std::make_shared<RenderTexture>(w, h, 24);
  auto keep = cam->targetTexture;
  cam->targetTexture = target;
  screenShot = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24, false);
  screenShot->name = "PaintedSlime";
  // The tutorial's hand and other overlays are not part of the painted slime.
  const int mask = cam->cullingMask;
  if (const int overlay = LayerMask::NameToLayer("Overlay"); overlay >= 0) cam->cullingMask &= ~(1 << overlay);
  cam->Render();
  cam->cullingMask = mask;
  RenderTexture* wasActive = RenderTexture::active();
  RenderTexture::SetActive(target.get());
  screenShot->ReadPixels(0, 0, w, h, 0, 0);
  screenShot->Apply();
  GM.SetHeaderOpacity(1);
  if (DonePanel) DonePanel->SetActive(true);
  if (AudioSource* a = GM.AudioSrc.get(); a && ScreenshotSound) a->PlayOneShot(ScreenshotSound, a->volume);
  onOpacityChange(OPACITY_INITIAL_VAL);
  onRadiusChange(RADIUS_INITIAL_VAL);
  SetBrushShape(0);
  cam->targetTexture = keep;
  RenderTexture::SetActive(wasActive);
  target.reset();
  if (Image* img = Screenshot.get()) img->sprite = Sprite::Create(screenShot, w, h);
  ToggleGeneralUIElements(true);
  if (AudioSource* a = GM.AudioSrc.get(); a && WinSound) a->PlayOneShot(WinSound, a->volume);
}

Routine SlimePaintGameManager::SaveTempImage(bool share) {
  if (!screenShot) {
    Log::Warning("No picture taken yet");
    co_return;
  }
  if (!Files::WriteAtomic(SavePath, screenShot->EncodeToPNG())) {
    GM.Message(PictureTexts::kNotWritten);
    co_return;
  }
  do co_await NextFrame{};
  while (!Files::Exists(SavePath));
  if (share) {
    ShareRequest req;
    req.filePath = SavePath;
    req.title = PictureTexts::kPictureTitle;
    req.text = PictureTexts::kPictureText;
    ShareSheet::Share(req, [links = GM](ShareResult r) { PictureTexts::ReportShare(links, r); });
  } else {
    Gallery::SaveImageToGallery(SavePath, PictureTexts::kAlbum, PictureTexts::kNamePattern,
                                [links = GM](const Gallery::SaveResult& r) {
                                  links.Message(!r.ok          ? PictureTexts::kNotSaved
                                                : r.downloaded ? PictureTexts::kDownloaded
                                                               : PictureTexts::kSavedToGallery);
                                });
  }
}

}  // namespace gx
