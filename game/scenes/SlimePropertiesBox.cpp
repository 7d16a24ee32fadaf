#include "game/scenes/SlimePropertiesBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "game/ui/Kit.h"

namespace gx::SlimePropertiesBox {

namespace {

// One row: a label on the left, the slider on the right.
Slider* Row(GameObject* box, const std::string& name, const std::string& caption, float y, float min, float max) {
  ui::Label(box, name + "Label",
            {.rect = {.anchor = {0.5f, 1}, .pos = {-235, y}, .size = {330, 100}},
             .text = caption,
             .align = TextAnchor::MiddleLeft});
  return ui::Slider(box, name,
                    {.rect = {.anchor = {0.5f, 1}, .pos = {115, y}, .size = {340, 0}}, .min = min, .max = max});
}

}  // namespace

void Build(GameObject* root, GameManager& gm, SlimeSceneLinks& links) {
  // A live-tuning box: no dim and no blur, so the slime it tunes stays sharp; it stands above the
  // play screen's bottom buttons.
  ui::PanelShell p = ui::Panel(root, "SlimePropertiesLiveChangeBox",
                               {.rect = {.anchor = {0.5f, 0}, .pos = {0, 590}, .size = {960, 640}, .pivot = {0.5f, 0}},
                                .title = "Your slime",
                                .dim = false});
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelSlimePropertiesBox(false); });
  gm.SlimePropertiesLiveChangeBox = p.root;
  GameObject* box = p.frame;
  links.SlimeProp_ReturnForceSlider = gm.SlimeProp_ReturnForceSlider =
      Row(box, "SlimeProp_ReturnForceSlider", "Bounce back", -250, kReturnForce.min, kReturnForce.max);
  links.SlimeProp_TightnessSlider = gm.SlimeProp_TightnessSlider =
      Row(box, "SlimeProp_TightnessSlider", "Tightness", -410, kTightness.min, kTightness.max);
  links.SlimeProp_FingerStrengthSlider = gm.SlimeProp_FingerStrengthSlider =
      Row(box, "SlimeProp_FingerStrengthSlider", "Finger power", -570, kFingerStrength.min, kFingerStrength.max);
}

}  // namespace gx::SlimePropertiesBox
