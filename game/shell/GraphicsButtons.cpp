/*
 * Wire's click handlers set a flag before switching the render level, and the flag, living outside
 * the scene, lets the reloaded one learn through TakeReturnToSettings that the player came from
 * the settings panel.
 */
#include "game/shell/GraphicsButtons.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

namespace {
bool g_returnToSettings = false;  // outlives the scene the switch reloads
}  // namespace

// Reading also clears the flag, so a second call gives false until another click.
bool GraphicsButtons::TakeReturnToSettings() { return std::exchange(g_returnToSettings, false); }

void GraphicsButtons::CheckSettingsGraphicsButton(GameObject* LowGraphicsButton, GameObject* HighGraphicsButton) {
  bool high = SlimePhysics::Graphics_Level == GraphicsLevel::High;
  if (LowGraphicsButton) LowGraphicsButton->SetActive(high);
  if (HighGraphicsButton) HighGraphicsButton->SetActive(!high);
}

void GraphicsButtons::Wire(GameObject* LowGraphicsButton, GameObject* HighGraphicsButton) {
  auto bind = [](GameObject* go, int level) {
    if (!go) return;
    Button* b = go->GetComponent<Button>();
    if (!b) b = go->AddComponent<Button>();
    b->onClick.AddPersistentListener([level] {
      // Set before the switch, which reloads the scene.
      g_returnToSettings = true;
      SlimePhysics::SwitchGraphicsQuality(level);
    });
  };
  bind(LowGraphicsButton, 0);
  bind(HighGraphicsButton, 1);
}

}  // namespace gx
