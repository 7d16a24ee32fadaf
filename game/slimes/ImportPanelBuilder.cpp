/*
 * Builds the panel that offers a received slime and ties it to the SlimeImport in both directions.
 * The offer gets the root and title so that it can fill and show them, and the two buttons call
 * back into its Keep and Decline.
 */
#include "game/slimes/SlimesPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/slimes/SlimeImport.h"
#include "game/ui/Kit.h"

namespace gx::SlimesPanels {

void BuildImportPanel(GameObject* root, SlimeImport& offer) {
  // Without a close button, the panel's own controls leave it only through Keep or Decline, which
  // both clear the offer.
  ui::PanelShell p = ui::Panel(root, "SlimeImportPanel",
                               {.rect = {.anchor = {0.5f, 0}, .pos = {0, 460}, .size = {900, 600}},
                                .title = "A slime for you!",
                                .uiBox = false,
                                .dim = false,
                                .closeButton = false});
  offer.ImportPanel = p.root;
  offer.ImportTitle = ui::Label(p.frame, "ImportName",
                                {.rect = {.anchor = {0.5f, 1}, .pos = {0, -230}, .size = {780, 110}}, .size = 64});
  // The listener gets the offer's address, so a press acts on the component that holds the shown
  // slime.
  ui::Button(p.frame, "ImportKeepButton",
             {.rect = {.anchor = {0.5f, 0}, .pos = {-200, 120}, .size = {360, 150}}, .text = "Keep it"})
      ->onClick.AddPersistentListener(&offer, [](SlimeImport& i) { i.Keep(); });
  ui::Button(p.frame, "ImportNoButton",
             {.rect = {.anchor = {0.5f, 0}, .pos = {200, 120}, .size = {360, 150}},
              .text = "No thanks",
              .tone = ui::Tone::Pink})
      ->onClick.AddPersistentListener(&offer, [](SlimeImport& i) { i.Decline(); });
}

}  // namespace gx::SlimesPanels
