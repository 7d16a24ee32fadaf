/*
 * Fills the "modes" object of the state file in one pass: the tab choices from
 * ModesManagerUI::Instance, the cameras from the main camera's DeviceCamera, the last share, then
 * painting through PaintState::Write. The selector and the camera may both be absent; their keys
 * are still written, with empty strings or false. Each BeginObject or BeginArray needs its
 * matching end, or the keys after it land at the wrong depth.
 */
#include "game/modes/ModesState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture.h"
#include "engine/services/LiveCamera.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/modes/DeviceCamera.h"
#include "game/modes/ModesManagerUI.h"
#include "game/modes/PaintState.h"
#include "game/modes/SlimePaintGameManager.h"

namespace gx::ModesState {

void Write(JsonWriter& w, const GameManager* gm) {
  w.Key("modes").BeginObject();
  const ModesManagerUI* m = ModesManagerUI::Instance;
  w.Key("mainMode").Value(m ? std::string(ModesManagerUI::Name(m->SelectedMainMode)) : std::string());
  w.Key("slimeMode").Value(m ? std::string(ModesManagerUI::Name(m->SelectedSlimeMode)) : std::string());
  // The tabs that look chosen, both rows, by object name.
  w.Key("selectedTabs").BeginArray();
  // Read from what is on screen, not from SelectedMainMode: a tab counts when it is active in the
  // hierarchy and its "Selected" child is switched on, so a hidden row adds nothing.
  if (m)
    for (const auto* row : {&m->MainModeButtons, &m->SlimeModeButtons})
      for (const Ref<Image>& face : *row)
        if (face && face->gameObject()->activeInHierarchy())
          if (Transform* sel = face->transform()->Find("Selected"); sel && sel->gameObject()->activeSelf())
            w.Value(face->gameObject()->name);
  w.EndArray();
  const DeviceCamera* dc = nullptr;
  if (Camera* cam = Camera::main()) dc = cam->gameObject()->GetComponent<DeviceCamera>();
  w.Key("camera").BeginObject();
  w.Key("rearAvailable").Value(dc && dc->BackCamAvailable);
  w.Key("frontAvailable").Value(dc && dc->FrontCamAvailable);
  w.Key("frontShown").Value(dc && dc->isFrontCameraPlayingNow);
  w.Key("playing").Value(dc &&
                         ((dc->backCam && dc->backCam->isPlaying()) || (dc->frontCam && dc->frontCam->isPlaying())));
  // Width by height, such as "720x1280", or empty while there is no picture.
  w.Key("pictureOnSlime")
      .Value(dc && dc->lastPicture()
                 ? std::to_string(dc->lastPicture()->width()) + "x" + std::to_string(dc->lastPicture()->height())
                 : std::string());
  auto usable = [](const Ref<Button>& b) { return b && b->interactable; };
  w.Key("flipUsable").Value(dc && usable(dc->SwitchCameraButton));
  w.Key("snapUsable").Value(dc && usable(dc->TakePhotoButton));
  w.EndObject();
  // Without a share request the whole "lastShare" key is left out.
  if (auto r = ShareSheet::lastRequest()) {
    w.Key("lastShare").BeginObject();
    w.Key("file").Value(r->filePath);
    w.Key("title").Value(r->title);
    w.Key("text").Value(r->text);
    auto res = ShareSheet::lastResult();
    w.Key("result").Value(res ? ToString(*res) : "");
    w.EndObject();
  }
  // "modes" is still open here, which makes this "modes.paint".
  PaintState::Write(w, gm);
  w.EndObject();
}

}  // namespace gx::ModesState
