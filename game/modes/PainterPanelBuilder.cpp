/*
 * Builds a painter panel with a single bottom bar, and the brush box that the bar's slider button
 * opens. The buttons don't switch anything themselves: they call the game manager, which holds the
 * two root objects stored here. That is why each builder ends by handing its root over.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/modes/ModesPanels.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"
#include "game/ui/PanelMotion.h"

namespace gx::ModesPanels {

void BuildPainterPanel(GameObject* root, GameManager& gm) {
  // The painter's controls sit in its first child, which carries the panel's animator.
  GameObject* panel = ui::FillNode(root, "SlimePainterPanel");
  panel->tag = "UIBox";
  GameObject* controls = ui::FillNode(panel, "PainterControls");
  GameObject* bar = ui::PanelFrame(controls, "PainterBar", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 30}, .size = {1020, 300}, .pivot = {0.5f, 0}}});
  auto* close = ui::CloseButton(bar, "SlimePainterPanel");
  close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.CloseSlimePainterPanel(); });
  // Centred 120 from the left edge, the button covers 45 to 195 and stays inside the bar.
  auto* brush = ui::IconButton(bar, "OpenBrushBoxButton", {.rect = {.anchor = {0, 0.5f}, .pos = {120, 0}, .size = {150, 150}},
                                                           .icon = "IconSliders", .tone = ui::Tone::Blue});
  brush->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelBrushPropertiesBox(true); });
  ui::AddMotion(controls, ui::PopController("Close", "PainterBar"));
  panel->SetActive(false);
  gm.SlimePainterPanel = panel;
}

void BuildBrushBox(GameObject* root, GameManager& gm) {
  ui::PanelShell p = ui::Panel(root, "PaintingBrushLiveChangeBox", {.rect = {.size = {900, 800}}, .title = "Brush", .uiBox = false});
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelBrushPropertiesBox(false); });
  ui::Slider(p.frame, "BrushSizeSlider", {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, -40}, .size = {700, 0}}, .min = 0.1f, .max = 1, .value = 0.5f});
  // The shell's root is handed over, not its frame, so the whole box is shown and hidden together.
  gm.PaintingBrushLiveChangeBox = p.root;
}

}  // namespace gx::ModesPanels
