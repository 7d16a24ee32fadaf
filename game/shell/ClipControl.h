// The record controls: one on the play screen, one in painting. A tap starts a clip of the game's
// picture and sound, a second tap (or the end of the clip's time) stops it; on every control a ring
// empties and the seconds left count down while it runs. The clip is then shared, with a message
// saying what happened. Hidden where the build cannot record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/ClipRecorder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Kit.h"

namespace gx {

class GameManager;

class ClipControl : public ComponentOf<ClipControl> {
 public:
  static constexpr float kMaxSeconds = 15;

  // The play screen's control (the first one made).
  Ref<GameObject> RecordClipButton;
  std::function<void(const std::string&)> ShowMessage;

  // The play screen's control in its corner; it steps aside with the corner buttons while painting.
  void Build(GameObject* root, GameManager& gm);
  // Another control wired to this component (painting's), named `name`, at `rect` in `parent`.
  GameObject* AddControl(GameObject* parent, const std::string& name, ui::Place rect);
  void Start() override;
  void Update() override;
  void Toggle();
  float secondsLeft() const;
  // A control named so shows now.
  bool shown(const std::string& name) const;

  static const char* MessageFor(ClipResult r);

 private:
  struct Control {
    Ref<GameObject> button;
    Ref<Image> ring;
    Ref<Text> countdown;
  };
  void ShowRunning(bool running);
  std::vector<Control> controls_;
};

}  // namespace gx
