/*
 * Builds the two offer panels under the given root and keeps their objects in the GameManager, on
 * which the close listeners then act. The boost panel closes through PanelBoosterOffer, while the
 * coin panel is closed right here by clearing the blur and switching it off.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"

namespace gx::ShellPanels {

void BuildOfferPanels(GameObject* root, GameManager& gm) {
  const ui::Theme& th = ui::theme();
  ui::PanelShell boost =
      ui::Panel(root, "BoostOfferPanel", {.rect = {.size = {880, 900}}, .title = "Spawn boost!", .uiBox = false});
  gm.BoostOfferPanel = boost.root;
  boost.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelBoosterOffer(false); });
  ui::Label(boost.frame, "BoostOfferText",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -260}, .size = {760, 160}},
             .text = "More coins and gems pop up on your slime for a while."});
  // Both groups stand at the same spot in the frame, so only the coin group is left on. The
  // conditional at the loop's end picks the member itself, so each pass fills its own field.
  for (bool gem : {false, true}) {
    GameObject* g = ui::Node(boost.frame, gem ? "boostPanelGemElements" : "boostPanelCoinElements",
                             {.anchor = {0.5f, 0.5f}, .pos = {0, -40}, .size = {300, 300}});
    ui::Picture(g, "Icon", {.rect = {.size = {240, 240}}, .sprite = gem ? "Gem" : "Coin"});
    if (gem) g->SetActive(false);
    (gem ? gm.boostPanelGemElements : gm.boostPanelCoinElements) = g;
  }
  ui::Button(boost.frame, "BoostOfferClaimButton",
             {.rect = {.anchor = {0.5f, 0}, .pos = {0, 130}, .size = {560, 150}},
              .text = "Boost!",
              .tone = ui::Tone::Green,
              .icon = "IconPlay"});

  ui::PanelShell dbl = ui::Panel(root, "DoubleOfferPanel", {.rect = {.size = {880, 900}}, .title = "Triple coins!"});
  // The close listener finds the panel through this field, since dbl is a local that is gone by
  // the time of a tap.
  gm.DoubleOfferPanel = dbl.root;
  dbl.close->onClick.AddPersistentListener(&gm, [](GameManager& g) {
    // With the panel missing or already off, the blur is left alone: by then it could belong to
    // another panel.
    if (!g.DoubleOfferPanel || !g.DoubleOfferPanel->activeSelf()) return;
    g.SetUIBlur(false);
    g.DoubleOfferPanel->SetActive(false);
  });
  ui::Label(dbl.frame, "DoubleOfferText",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -260}, .size = {760, 160}},
             .text = "Every coin you earn counts three times for five minutes.",
             .color = th.ink});
  // The coin and its x3 hang under one plain node, so moving the node moves both; their offsets
  // are measured inside it.
  GameObject* art =
      ui::Node(dbl.frame, "DoubleOfferArt", {.anchor = {0.5f, 0.5f}, .pos = {0, -40}, .size = {420, 260}});
  ui::Picture(art, "Coin", {.rect = {.anchor = {0.5f, 0.5f}, .pos = {-70, 0}, .size = {220, 220}}, .sprite = "Coin"});
  ui::Label(art, "Times",
            {.rect = {.anchor = {0.5f, 0.5f}, .pos = {120, -10}, .size = {200, 160}},
             .text = "x3",
             .size = th.titleSize * 1.5f,
             .color = th.pink});
  ui::Button(dbl.frame, "DoubleOfferClaimButton",
             {.rect = {.anchor = {0.5f, 0}, .pos = {0, 130}, .size = {560, 150}},
              .text = "Triple it!",
              .tone = ui::Tone::Pink,
              .icon = "IconPlay"});
}

}  // namespace gx::ShellPanels
