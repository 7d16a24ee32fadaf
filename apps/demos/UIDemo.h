// The interface demo (`gloopix --demo ui`): a rounded panel that opens and closes with an
// animation, buttons, a toggle, a slider driving a radial and a horizontal fill, text at several
// sizes, and a scroll list of 200 entries that glides and springs back at its ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace gx {

class Animator;

// Wires the demo's controls in code, the way game components do when they become active.
class UIDemoController : public ComponentOf<UIDemoController> {
 public:
  Ref<Button> openButton, closeButton, topButton;
  Ref<GameObject> panel;
  Ref<Animator> panelAnim;
  Ref<Slider> slider;
  Ref<Toggle> toggle;
  Ref<Text> valueLabel, statusLabel;
  Ref<Image> radialFill, barFill;
  Ref<ScrollRect> list;

  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(CloneMap& map) override;

  void OpenPanel();
  void ClosePanel();

 private:
  Routine CloseAfter(float seconds);
  RoutineHandle closeCR_;
};

namespace Demos {
// Built with the game's interface kit, so the demo shows its controls as the game has them.
void BuildUI(Scene& scene);
}  // namespace Demos

}  // namespace gx
