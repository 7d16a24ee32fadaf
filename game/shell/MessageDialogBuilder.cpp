#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "game/shell/MessageBoxFit.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"
#include "game/ui/PanelMotion.h"

namespace gx::ShellPanels {

void BuildMessageDialog(GameObject* root, GameManager& gm) {
  // No dim: a notice never blocks play, and it closes by itself after a while.
  GameObject* box = ui::FillNode(root, "GenericDialogBox");
  GameObject* frame =
      ui::PanelFrame(box, "Frame", {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, 120}, .size = {700, 400}}});
  // Only its OK takes touches: a tap beside it reaches the game under the notice.
  frame->GetComponent<Image>()->raycastTarget = false;
  Text* t = ui::Label(frame, "GenericDialogMessage", {.text = "", .size = 54});
  auto* ok = ui::Button(
      frame, "GenericDialogOkButton",
      {.rect = {.anchor = {0.5f, 0}, .pos = {0, MessageBoxFit::kBottom}, .size = {320, 0}, .pivot = {0.5f, 0}},
       .text = "OK"});
  ok->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.DismissMessage(); });
  auto* fit = box->AddComponent<MessageBoxFit>();
  fit->message = t;
  fit->frame = RectOf(frame);
  fit->button = RectOf(ok->gameObject());
  ui::AddMotion(box, ui::PopController("Frame"));
  box->SetActive(false);
  gm.GenericDialogBox = box;
  gm.GenericDialogMessage = t;
}

}  // namespace gx::ShellPanels
