// The play screen's share control: a small sheet with the two ways to share, a picture of the
// screen (the slime, without the interface) and the game's link. Choosing closes the sheet first,
// so the picture never holds it.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"

namespace gx::ShellPanels {

void BuildSharePanel(GameObject* root, GameManager& gm) {
  ui::PanelShell p = ui::Panel(root, "SharePanel", {.rect = {.size = {900, 640}}, .title = "Share"});
  GameObject* panel = p.root;
  auto close = [ref = Ref<GameManager>(&gm)] {
    if (ref) ref->PanelShare(false);
  };
  p.close->onClick.AddPersistentListener(close);
  auto* picture = ui::Button(
      p.frame, "ShareSlimePictureButton",
      {.rect = {.pos = {0, 40}, .size = {760, 150}}, .text = "Share a picture of my slime", .tone = ui::Tone::Blue});
  picture->onClick.AddPersistentListener(close);
  picture->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.ShareImageAndSave(); });
  auto* game =
      ui::Button(p.frame, "ShareGameButton",
                 {.rect = {.pos = {0, -150}, .size = {760, 150}}, .text = "Share the game", .tone = ui::Tone::Green});
  game->onClick.AddPersistentListener(close);
  game->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.ShareGame(); });
  gm.SharePanel = panel;
}

}  // namespace gx::ShellPanels
