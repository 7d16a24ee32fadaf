/*
 * Builds the store panel: a titled sheet with one card that offers coins for a video. The panel
 * and its StorePanel component are handed to the controller, and the close button calls back into
 * it to shut the panel. The watch button goes to the component, which asks for a rewarded video
 * or, when that call is empty, pays the coins itself.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/shell/StorePanel.h"
#include "game/ui/Kit.h"

namespace gx::ShellPanels {

void BuildStorePanel(GameObject* root, GameManager& gm) {
  const ui::Theme& th = ui::theme();
  ui::PanelShell p = ui::Panel(root, "StorePanel", {.rect = {.size = {900, 1160}}, .title = "Store"});
  gm.StorePanel = p.root;
  auto* store = p.root->AddComponent<gx::StorePanel>();
  gm.StoreManager = store;
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelStore(false); });

  // The one pack: a pile of coins for a short video.
  GameObject* card = ui::Node(p.frame, "FreeCoinsPack",
                              {.anchor = {0.5f, 1}, .pos = {0, -200}, .size = {760, 760}, .pivot = {0.5f, 1}});
  ui::Picture(card, "Back", {.rect = {.size = {760, 760}}, .color = th.well, .sliced = true});
  ui::Label(card, "Ribbon",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -70}, .size = {700, 90}},
             .text = "Free coins!",
             .size = 60,
             .color = th.pink});
  // Offsets from the card's centre; the loop below counts on exactly five. The lowest two are 110
  // apart and 190 wide, so they overlap by 80.
  const Vector2 pile[] = {{-110, 40}, {110, 40}, {0, 80}, {-55, -10}, {55, -10}};
  for (int i = 0; i < 5; ++i)
    ui::Picture(card, "Coin" + std::to_string(i),
                {.rect = {.anchor = {0.5f, 0.5f}, .pos = pile[i], .size = {190, 190}}, .sprite = "Coin"});
  // Uses the same constant as the component's direct payment, so it reads "500 coins".
  ui::Label(card, "Amount",
            {.rect = {.anchor = {0.5f, 0}, .pos = {0, 250}, .size = {700, 90}},
             .text = std::to_string(gx::StorePanel::kVideoCoins) + " coins",
             .size = 64});
  auto* buy = ui::Button(card, "FreeCoinsVideoButton",
                         {.rect = {.anchor = {0.5f, 0}, .pos = {0, 120}, .size = {560, 150}},
                          .text = "Watch a video",
                          .tone = ui::Tone::Green,
                          .icon = "IconPlay"});
  buy->onClick.AddPersistentListener(store, [](gx::StorePanel& s) { s.Buy_pack1_FreeWithVideoAd(); });
}

}  // namespace gx::ShellPanels
