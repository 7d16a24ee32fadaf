#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"
#include "game/ui/PanelMotion.h"

namespace gx::ShellPanels {

void BuildMessageDialog(GameObject* root, GameManager& gm) {
  // Over everything, touch-through: a notice never blocks play.
  GameObject* box = ui::FillNode(root, "GenericDialogBox");
  GameObject* frame =
      ui::PanelFrame(box, "Frame", {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, 120}, .size = {920, 400}}});
  frame->GetComponent<Image>()->raycastTarget = false;
  Text* t =
      ui::Label(frame, "GenericDialogMessage", {.text = "", .size = 54, .stretch = true, .insets = {70, 50, 70, 50}});
  ui::AddMotion(box, ui::PopController("Close", "Frame"));
  box->SetActive(false);
  gm.GenericDialogBox = box;
  gm.GenericDialogMessage = t;
}

}  // namespace gx::ShellPanels
