#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "game/create/CreatorPanels.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"

namespace gx::CreatorPanels {

void BuildCreatorPanel(GameObject* root, GameManager& gm) {
  // The creator is a strip along the bottom over the bowl, not a dialog: the slime stays in view.
  GameObject* creator = ui::FillNode(root, "SlimeCreatorPanel");
  GameObject* strip = ui::PanelFrame(creator, "CreatorStrip", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 30}, .size = {1020, 420}, .pivot = {0.5f, 0}},
                                                               .title = "Make a slime"});
  auto* close = ui::CloseButton(strip, "SlimeCreatorPanel");
  close->onClick.AddPersistentListener(&gm, [](GameManager& g) {
    if (g.SlimeCreatorPanel) g.SlimeCreatorPanel->SetActive(false);
    g.CloseSlimeCreatorPanel();
  });
  gm.MixerSlider = ui::Slider(strip, "MixerSlider", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 120}, .size = {760, 0}}});
  BuildUnlockLists(creator, gm);
  creator->SetActive(false);
  gm.SlimeCreatorPanel = creator;

  ui::PanelShell help = ui::Panel(root, "CreateHelpPanel", {.rect = {.size = {860, 800}}, .title = "How to make a slime", .uiBox = false});
  Ref<GameObject> helpRoot = help.root;
  help.close->onClick.AddPersistentListener([helpRoot] {
    if (helpRoot) helpRoot->SetActive(false);
  });
  gm.CreateHelpPanel = help.root;

  ui::PanelShell save = ui::Panel(root, "SavePanel", {.rect = {.size = {860, 700}}, .title = "Keep your slime?", .uiBox = false});
  Ref<GameObject> saveRoot = save.root;
  save.close->onClick.AddPersistentListener([saveRoot] {
    if (saveRoot) saveRoot->SetActive(false);
  });
  ui::Button(save.frame, "SaveSlimeButton", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 130}, .size = {440, 150}}, .text = "Save",
                                             .tone = ui::Tone::Green});
  gm.SavePanel = save.root;
}

void BuildColorWheel(GameObject* root, GameManager& gm) {
  ui::PanelShell p = ui::Panel(root, "ColorWheel", {.rect = {.size = {900, 1100}}, .title = "Pick a colour"});
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelColorWheel(false); });
  ui::Picture(p.frame, "Wheel", {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, -40}, .size = {700, 700}}, .sprite = "ColorWheel", .touchable = true});
  gm.ColorWheel = p.root;
}

}  // namespace gx::CreatorPanels
