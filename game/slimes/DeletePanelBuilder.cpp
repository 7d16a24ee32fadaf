/*
 * Lays out the confirmation asked before a slime is deleted and returns its root to the caller.
 * The close button and "Keep" share one handler, which hides the panel and switches the blur off.
 * Nothing is attached to "Delete" here.
 */
#include "game/slimes/SlimesPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Kit.h"

namespace gx::SlimesPanels {

GameObject* BuildDeletePanel(GameObject* root, std::function<void(bool)> setUIBlur) {
  ui::PanelShell p = ui::Panel(root, "SlimeDeletePanel",
                               {.rect = {.size = {860, 940}}, .title = "Delete this slime?", .uiBox = false});
  // The handler is copied into both buttons and runs long after this function has returned, so it
  // holds a Ref and tests it before use.
  Ref<GameObject> panel = p.root;
  // Asking switched the blur on; declining switches it off again.
  auto hide = [panel, setUIBlur] {
    if (panel) panel->SetActive(false);
    // Calling an empty std::function throws, so this test lets a caller pass no blur switch.
    if (setUIBlur) setUIBlur(false);
  };
  p.close->onClick.AddPersistentListener(hide);
  ui::SlimePortrait(p.frame, "DeleteImage", {.anchor = {0.5f, 1}, .pos = {0, -320}, .size = {260, 260}});
  // No slime is passed in, so the name starts empty.
  ui::Label(p.frame, "SlimeNameText",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -500}, .size = {760, 74}}, .text = "", .size = 50});
  ui::Label(p.frame, "DeleteText",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -620}, .size = {740, 120}},
             .text = "It is gone for good, and you get 100 coins back."});
  ui::Button(p.frame, "YesButton",
             {.rect = {.anchor = {0.5f, 0}, .pos = {-190, 130}, .size = {340, 150}},
              .text = "Delete",
              .tone = ui::Tone::Pink});
  auto* keep = ui::Button(
      p.frame, "KeepSlimeButton",
      {.rect = {.anchor = {0.5f, 0}, .pos = {190, 130}, .size = {340, 150}}, .text = "Keep", .tone = ui::Tone::Green});
  keep->onClick.AddPersistentListener(hide);
  return p.root;
}

}  // namespace gx::SlimesPanels
