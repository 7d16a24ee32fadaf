// Sweeps a scrolling list back to its top whenever its panel is shown: the content jumps far down
// and glides up over 33 frames, then rests at the top. A press on the list stops the sweep where
// it is. While the panel shows it keeps the banner advert hidden and the header coin bar on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ShellLinks.h"

namespace gx {

class SetViewportTop : public ComponentOf<SetViewportTop> {
 public:
  static constexpr float kStartDelay = 0.3f;
  static constexpr float kStartOffset = 2000;
  static constexpr int kSettleFrames = 5;

  RoutineHandle ScrollCR;
  std::vector<Ref<RectTransform>> ViewPort;  // contents that may be swept; only active ones are
  bool scrolling = false;
  bool isFristTime = true;
  ShellLinksRef shell;  // the banner and the coin bars

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemapRefs(CloneMap& map) override;

  // Stops the running sweep where it is (for controls other than the list itself).
  void StopScrollOnFinger();
  // One step of the sweep: moves `y` towards the top; false once it is there.
  static bool SweepStep(float& y);

 private:
  Routine Sweep(Ref<RectTransform> content);
  bool PressedOnArea() const;
  void HideBanner();
  bool bannerLogged_ = false;
};

// Scene wiring: a SetViewportTop on the panel, sweeping the given scroll contents.
SetViewportTop* AddSetViewportTop(GameObject& panel, const std::vector<RectTransform*>& contents, ShellLinksRef shell);

}  // namespace gx
