// The record control of the play screen: a tap starts a clip of the game's picture and sound, a
// second tap (or the end of the clip's time) stops it; a ring empties and the seconds left count
// down while it runs. The clip is then shared, with a message saying what happened. Hidden where
// the build cannot record.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/ClipRecorder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gx {

class ClipControl : public ComponentOf<ClipControl> {
 public:
  static constexpr float kMaxSeconds = 15;

  Ref<GameObject> RecordClipButton;
  Ref<Image> ring;
  Ref<Text> countdown;
  std::function<void(const std::string&)> ShowMessage;

  // The control in the play screen's corner, wired to this component.
  void Build(GameObject* root);
  void Start() override;
  void Update() override;
  void Toggle();
  float secondsLeft() const;

  static const char* MessageFor(ClipResult r);

 private:
  void ShowRunning(bool running);
  float startedAt_ = 0;
};

}  // namespace gx
