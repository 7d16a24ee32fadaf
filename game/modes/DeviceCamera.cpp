/*
 * Runs one camera stream while the camera panel is shown and turns a photo or a picked picture
 * into the slime's main texture. Start creates the streams, and Update watches the panel open and
 * close and goes through PlayBackCam and StopAllCams. Both picture paths end in ResetWithDelay and
 * share one routine handle, so a newer picture replaces one still being applied. The front camera
 * flag outlives a stop, which lets the panel resume with the same camera.
 */
#include "game/modes/DeviceCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/services/CameraSource.h"
#include "engine/services/ImagePicker.h"
#include "engine/services/LiveCamera.h"
#include "engine/services/PictureFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "game/modes/CameraPictures.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

// Streams, availability flags, routine handles and the last picture are left at their defaults, so
// a copy does not share a running stream with its source; its own Start fills them in.
DeviceCamera::DeviceCamera(const DeviceCamera& o)
    : ComponentOf<DeviceCamera>(o),
      CameraModePanel(o.CameraModePanel),
      background(o.background),
      fit(o.fit),
      GM(o.GM),
      UnavailableMessageObject(o.UnavailableMessageObject),
      SwitchCameraButton(o.SwitchCameraButton),
      TakePhotoButton(o.TakePhotoButton) {}

DeviceCamera::~DeviceCamera() = default;

void DeviceCamera::Start() {
  const auto devices = CameraDevices::devices();
  if (devices.empty()) {
    Log::Warning("No cameras detected");
    if (UnavailableMessageObject) UnavailableMessageObject->SetActive(true);
    BackCamAvailable = FrontCamAvailable = false;
    UpdateButtons();
    return;
  }
  for (const CameraDeviceInfo& d : devices) {
    // Creating the stream does not play it; that is left to PlayBackCam.
    auto cam = std::make_shared<LiveCamera>(d.name, Screen::width(), Screen::height());
    (d.isFrontFacing ? frontCam : backCam) = cam;  // the last of a kind is kept
  }
  if (!backCam && !frontCam) {
    Log::Warning("Unable to find any camera");
    UpdateButtons();
    return;
  }
  BackCamAvailable = backCam != nullptr;
  FrontCamAvailable = frontCam != nullptr;
  // The streams run only while the camera panel is shown (Update starts the one in use), so the
  // device is not held, nor permission asked, before the player opens camera mode.
  isFrontCameraPlayingNow = !backCam;
  Show(shown());
}

// Falls back to whichever stream exists when the flagged one is missing, and gives null when there
// is neither, so callers check the result.
LiveCamera* DeviceCamera::shown() const {
  if (isFrontCameraPlayingNow && frontCam) return frontCam.get();
  return backCam ? backCam.get() : frontCam.get();
}

void DeviceCamera::Show(LiveCamera* cam) {
  Image* img = background.get();
  if (!img || !cam) return;
  const auto& t = cam->texture();
  // Called on every update with the panel open, so the sprite is rebuilt just when the texture or
  // its size has changed, as when the camera is switched.
  if (!img->sprite || img->sprite->texture != t || img->sprite->textureWidth != t->width() ||
      img->sprite->textureHeight != t->height())
    img->sprite = Sprite::Create(t, t->width(), t->height());
}

void DeviceCamera::Update() {
  const bool panel = CameraModePanel && CameraModePanel->activeInHierarchy();
  // Acts on the change and not on the state, so the streams are started or stopped once per
  // opening or closing. The negated flag asks for the camera that was in use before.
  if (panel != panelShown_) {
    panelShown_ = panel;
    if (panel && (BackCamAvailable || FrontCamAvailable))
      PlayBackCam(!isFrontCameraPlayingNow);
    else if (!panel)
      StopAllCams();
  }
  if (!panel || !(BackCamAvailable || FrontCamAvailable)) return;
  // A failure is logged and shown once; PlayBackCam clears the mark, so a new attempt can report
  // again.
  if (LiveCamera* s = shown(); s && s->failed() && !unavailableShown_) {
    unavailableShown_ = true;
    Log::Warning("Camera unavailable: " + s->deviceName());
    if (UnavailableMessageObject) UnavailableMessageObject->SetActive(true);
  }
  UpdateButtons();
  setOrientation();
}

void DeviceCamera::UpdateButtons() {
  LiveCamera* s = (BackCamAvailable || FrontCamAvailable) ? shown() : nullptr;
  const bool picture = s && !s->failed();
  if (Button* b = TakePhotoButton.get()) b->interactable = picture;
  if (Button* b = SwitchCameraButton.get()) b->interactable = picture && BackCamAvailable && FrontCamAvailable;
}

void DeviceCamera::PlayBackCam(bool playBackCam) {
  // With only a front camera, the front stream is the one there is.
  if (playBackCam && !backCam) playBackCam = false;
  // With no camera at all the two fallbacks end on the rear side, where the null checks make the
  // call harmless.
  if (!playBackCam && !frontCam) playBackCam = true;
  if (playBackCam) {
    isFrontCameraPlayingNow = false;
    if (frontCam) frontCam->Stop();
    if (backCam) backCam->Play();
  } else {
    isFrontCameraPlayingNow = true;
    if (frontCam) frontCam->Play();
    if (backCam) backCam->Stop();
  }
  unavailableShown_ = false;
  if (UnavailableMessageObject && shown() && !shown()->failed()) UnavailableMessageObject->SetActive(false);
  Show(shown());
}

void DeviceCamera::StopAllCams() {
  if (backCam) backCam->Stop();
  if (frontCam) frontCam->Stop();
}

void DeviceCamera::setOrientation() {
  LiveCamera* s = shown();
  if (!s) return;
  // Repeated here because the stream's texture or size may change while it runs.
  Show(s);
  const bool front = s == frontCam.get();
  if (AspectRatioFitter* f = fit.get())
    f->aspectRatio = static_cast<float>(s->width()) / static_cast<float>(s->height());
  if (Image* img = background.get()) {
    img->transform()->localScale = {1, CameraPictures::LayoutScaleY(front, s->videoVerticallyMirrored()), 1};
    img->transform()->localRotation = Quaternion::Euler(0, 0, -static_cast<float>(s->videoRotationAngle()));
  }
}

void DeviceCamera::CaptureShot() {
  // A second tap before the photo is taken drops the first attempt, so one tap sequence gives one
  // photo.
  StopRoutine(photoCR_);
  photoCR_ = StartRoutine(TakePhoto());
}

Routine DeviceCamera::TakePhoto() {
  co_await WaitForEndOfFrame{};
  LiveCamera* s = shown();
  // The pixel count must match width × height, since the texture made below has exactly that size.
  // Leaving here keeps the stream running, so the player can try again.
  if (!s || !s->isPlaying() || s->GetPixels32().size() != static_cast<size_t>(s->width()) * s->height()) {
    Log::Warning("No camera picture to take");
    co_return;
  }
  auto shot = std::make_shared<Texture2D>(s->width(), s->height());
  shot->SetPixels32(s->GetPixels32());
  // Both turns swap the sides: a 640 × 480 frame becomes a 480 × 640 picture.
  shot = s == frontCam.get() ? CameraPictures::rotateFrontTex90AntiClockwise(*shot)
                             : CameraPictures::rotateRearTex270(*shot);
  shot->name = "CameraPhoto";
  shot->Apply();
  co_await WaitForEndOfFrame{};
  // The frame is already held in its own texture, so the streams can stop before it is applied.
  StopAllCams();
  StopRoutine(ResetToCameraSlimeCR);
  ResetToCameraSlimeCR = StartRoutine(ResetWithDelay(shot));
}

void DeviceCamera::PickImage() {
  // The callback may run after this component is gone, so it holds a reference it can test instead
  // of a bare pointer.
  Ref<DeviceCamera> self(this);
  const auto permission = ImagePicker::GetImageFromGallery(
      [self](const std::optional<std::string>& path) {
        DeviceCamera* dc = self.get();
        Log::Info("Image path: " + path.value_or(""));
        // No path means no picture was chosen; the slime and any picture being applied stay as
        // they are.
        if (!dc || !path) return;
        std::string why;
        auto t = PictureFile::Load(*path, &why);
        if (!t) {
          Log::Info("Picked picture refused: " + why);
          Log::Warning("Couldn't load texture from " + *path);
          return;
        }
        dc->StopRoutine(dc->ResetToCameraSlimeCR);
        dc->ResetToCameraSlimeCR = dc->StartRoutine(dc->ResetWithDelay(t));
      },
      "Select a PNG image", "image/png");
  Log::Info(std::string("Permission result: ") + ImagePicker::ToString(permission));
}

// The picture is taken by value so that the routine shares ownership of it across its waits.
Routine DeviceCamera::ResetWithDelay(std::shared_ptr<Texture2D> picture) {
  if (SlimePhysics* slime = GM.slime()) slime->ChangeSlimePublic(kCameraSlime);
  co_await WaitForSeconds{0.1f};
  // Looked up again after the wait, because the change asked for above may have put another slime
  // in the bowl.
  SlimePhysics* slime = GM.slime();
  MeshRenderer* r = slime ? slime->renderer() : nullptr;
  Material* m = r && !r->sharedMaterials.empty() ? r->sharedMaterials[0].get() : nullptr;
  if (SlimePhysics::Graphics_Level == GraphicsLevel::Low) {
    if (m) m->SetFloat("_Shininess", 0);
    if (Light* l = GM.DirectionalLight.get()) l->intensity = 0.47f;
  }
  if (m) {
    m->SetTexture("_MainTex", picture);
    // Shows a middle band of the picture: vertical coordinates 0 to 1 map to 0.21 to 0.78, cutting
    // off about a fifth at the bottom and at the top.
    m->SetMainTextureScale({1, 0.57f});
    m->SetMainTextureOffset({0, 0.21f});
  }
  lastPicture_ = picture;
  co_await WaitForSeconds{0.3f};
  // Camera mode hid the wallet bar, so it is brought back before the selector closes and play
  // resumes.
  if (GM.CoinGemTopInfoHeaderBar) GM.CoinGemTopInfoHeaderBar->SetActive(true);
  if (GM.CloseSlimeSelectorPanel_NoAnim) GM.CloseSlimeSelectorPanel_NoAnim();
}

}  // namespace gx
