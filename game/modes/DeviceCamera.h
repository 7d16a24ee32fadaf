// Camera mode: the live picture of the rear or front camera in the camera panel, a photo or a
// picked PNG picture laid onto the camera slime as its colour texture. A phone whose only camera
// faces the front shows the front stream.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/modes/ModesLinks.h"

namespace gx {
class AspectRatioFitter;
class Button;
class Image;
class LiveCamera;
class Texture2D;

class DeviceCamera : public ComponentOf<DeviceCamera> {
 public:
  static inline const std::string kCameraSlime = "PRIVATE_camera_slime";

  Ref<GameObject> CameraModePanel;
  bool BackCamAvailable = false;
  bool FrontCamAvailable = false;
  std::shared_ptr<LiveCamera> backCam, frontCam;
  Ref<Image> background;
  Ref<AspectRatioFitter> fit;
  ModesLinks GM;
  bool isFrontCameraPlayingNow = false;
  Ref<GameObject> UnavailableMessageObject;
  RoutineHandle ResetToCameraSlimeCR;
  // The switch-camera and photo buttons: usable only while a camera picture shows (the switch only
  // with two cameras); greyed out beside the unavailable message otherwise.
  Ref<Button> SwitchCameraButton, TakePhotoButton;

  DeviceCamera() = default;
  DeviceCamera(const DeviceCamera& o);  // the copy opens its own streams
  ~DeviceCamera() override;

  void Start() override;
  void Update() override;

  void PlayBackCam(bool playBackCam);
  void StopAllCams();
  void CaptureShot();
  void PickImage();
  void setOrientation();
  Routine ResetWithDelay(std::shared_ptr<Texture2D> picture);
  // The picture now on the camera slime (tests and the state file).
  const std::shared_ptr<Texture2D>& lastPicture() const { return lastPicture_; }

 private:
  Routine TakePhoto();
  void Show(LiveCamera* cam);
  LiveCamera* shown() const;
  void UpdateButtons();
  RoutineHandle photoCR_;
  std::shared_ptr<Texture2D> lastPicture_;
  bool unavailableShown_ = false;
  bool panelShown_ = false;
};

}  // namespace gx
