// Camera mode's content in the selection screen: the live picture behind a frame, the three
// buttons (switch camera, take photo, pick a picture) and the message shown without a camera.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/DeviceCamera.h"
#include "game/modes/ModesPanels.h"
#include "game/ui/Kit.h"

namespace gx::ModesPanels {

// The nodes are made before the DeviceCamera, because it takes references to the picture, its
// fitter and the message; the button listeners come last, because they are bound to that
// component. FillModeTabs calls this before it adds the selector, which looks the component up on
// the main camera.
void BuildCameraContent(GameObject* container, GameObject* mainCamera, const ModesLinks& links) {
  if (Transform* hint = container->transform()->Find("EmptyPlaceholder")) hint->gameObject()->SetActive(false);
  GameObject* box = ui::Node(container, "CameraBox", {.size = {940, 1130}});
  box->AddComponent<LayoutElement>()->preferredHeight = 1130;
  GameObject* frame = ui::PanelFrame(
      box, "CameraFrame", {.rect = {.anchor = {0.5f, 1}, .pos = {0, 0}, .size = {900, 920}, .pivot = {0.5f, 1}}});
  GameObject* view = ui::FillNode(frame, "CameraView", {26, 26, 26, 26});
  ui::Picture(view, "ViewBack", {.color = {0.12f, 0.08f, 0.16f, 1}, .preserveAspect = false});
  RectOf(view->transform()->Find("ViewBack")->gameObject())->Stretch();
  // The picture is sized to cover the view, so it overhangs on one axis whenever the proportions
  // differ; the mask cuts that part off at the frame.
  view->AddComponent<RectMask2D>();
  // The picture is turned and mirrored by the camera's layout; it covers the view at any turn.
  Image* picture = ui::Picture(view, "CameraPicture", {.rect = {.size = {900, 900}}, .preserveAspect = false});
  picture->raycastTarget = false;
  auto* fit = picture->gameObject()->AddComponent<AspectRatioFitter>();
  // The ratio itself is set by DeviceCamera::setOrientation on each update with the panel open,
  // from the stream's current size.
  fit->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;

  GameObject* unavailable = ui::PanelFrame(frame, "CameraUnavailable", {.rect = {.size = {760, 320}}});
  ui::Label(unavailable, "CameraUnavailableText",
            {.rect = {.size = {700, 260}}, .text = "No camera available.\nPick a picture instead!"});
  unavailable->SetActive(false);

  // It sits on the main camera and not inside the panel, so its Update still runs once the panel
  // is hidden and can stop the streams then.
  auto* dc = mainCamera->AddComponent<DeviceCamera>();
  dc->CameraModePanel = container;
  dc->background = picture;
  dc->fit = fit;
  dc->GM = links;
  dc->UnavailableMessageObject = unavailable;
  GameObject* row = ui::Node(box, "CameraButtons", {.anchor = {0.5f, 0}, .pos = {0, 90}, .size = {900, 160}});
  auto* flip = ui::Button(row, "SwitchCameraButton",
                          {.rect = {.pos = {-320, 0}, .size = {260, 140}}, .text = "Flip", .tone = ui::Tone::Blue});
  // Passing the current flag flips the camera: with the front one playing the argument is true,
  // which asks for the rear one.
  flip->onClick.AddPersistentListener(dc, [](DeviceCamera& d) { d.PlayBackCam(d.isFrontCameraPlayingNow); });
  auto* snap = ui::Button(row, "TakePhotoButton",
                          {.rect = {.pos = {0, 0}, .size = {300, 150}}, .text = "Snap!", .tone = ui::Tone::Pink});
  snap->onClick.AddPersistentListener(dc, [](DeviceCamera& d) { d.CaptureShot(); });
  auto* pick = ui::Button(row, "PickPictureButton",
                          {.rect = {.pos = {320, 0}, .size = {260, 140}}, .text = "Photos", .tone = ui::Tone::Green});
  pick->onClick.AddPersistentListener(dc, [](DeviceCamera& d) { d.PickImage(); });
  // These two are handed over so that UpdateButtons can grey them out. The pick button is left
  // out, so a picture can still be chosen on a device without a camera.
  dc->SwitchCameraButton = flip;
  dc->TakePhotoButton = snap;
}

}  // namespace gx::ModesPanels
