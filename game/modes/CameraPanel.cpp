// Camera mode's content: the live picture filling the panel behind a frame, the three buttons
// (switch camera, take photo, pick a picture) and the message shown when there is no camera.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/DeviceCamera.h"
#include "game/modes/ModesPanels.h"
#include "game/modes/ModesStyle.h"

namespace gx::ModesPanels {

using namespace ModesStyle;

Ref<DeviceCamera> BuildCamera(Scene& s, Transform* parent, GameObject* mainCamera, const ModesLinks& links) {
  GameObject* content = NewUIObject(s, "Camera", parent);
  RectOf(content)->Stretch();
  GameObject* frame = Box(s, "CameraFrame", content->transform(), {0.5f, 0.5f}, {0, 130}, {900, 1200});
  Picture(frame, "UI/Panel", kPanel);
  GameObject* view = NewUIObject(s, "CameraView", frame->transform());
  RectOf(view)->Stretch(30, 30, 30, 30);
  Picture(view, "", {0.12f, 0.08f, 0.16f, 1});
  view->AddComponent<RectMask2D>();
  // The picture is turned and mirrored by the camera's layout; it covers the view at any turn.
  GameObject* bg = Box(s, "CameraPicture", view->transform(), {0.5f, 0.5f}, {0, 0}, {1140, 1140});
  Image* picture = Picture(bg, "", {1, 1, 1, 1}, false);
  auto* fit = bg->AddComponent<AspectRatioFitter>();
  fit->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;

  GameObject* unavailable = Box(s, "CameraUnavailable", frame->transform(), {0.5f, 0.5f}, {0, 0}, {760, 300});
  Picture(unavailable, "UI/Panel", {1, 0.94f, 0.97f, 1});
  Label(s, unavailable->transform(), "No camera available.\nPick a picture instead!", 46, {0.5f, 0.5f}, {0, 0},
        {720, 260});
  unavailable->SetActive(false);

  auto* dc = mainCamera->AddComponent<DeviceCamera>();
  dc->CameraModePanel = content;
  dc->background = picture;
  dc->fit = fit;
  dc->GM = links;
  dc->UnavailableMessageObject = unavailable;
  TextButton(s, "SwitchCameraButton", content->transform(), "Flip", "UI/ButtonBlue", {0.5f, 0}, {-330, 330},
             {280, 140}, [dc] { dc->PlayBackCam(dc->isFrontCameraPlayingNow); });
  TextButton(s, "TakePhotoButton", content->transform(), "Snap!", "UI/ButtonPink", {0.5f, 0}, {0, 330}, {320, 160},
             [dc] { dc->CaptureShot(); });
  TextButton(s, "PickPictureButton", content->transform(), "Photos", "UI/Button", {0.5f, 0}, {330, 330},
             {280, 140}, [dc] { dc->PickImage(); });
  return dc;
}

}  // namespace gx::ModesPanels
