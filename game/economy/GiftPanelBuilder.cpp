/*
 * Builds the gift panel on a layer with its own canvas, fills the panel's frame through
 * EconomyBuilder, and hands the panel root and the wheel to the GameManager. The layer is left
 * inactive.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/EconomyPanels.h"
#include "game/economy/FortuneWheel.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"

namespace gx::EconomyPanels {

void BuildGiftPanel(GameObject* root, GameManager& gm) {
  // The gift panel has a canvas of its own, switched on and off with it.
  GameObject* layer = ui::FillNode(root, "GiftCanvas");
  layer->AddComponent<Canvas>();
  ui::PanelShell p = ui::Panel(layer, "GiftPanel", {.rect = {.size = {920, 1500}}, .title = "Gifts", .uiBox = false});
  gm.GiftPanel = p.root;
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelGift(false); });
  // The callback keeps a Ref instead of a plain pointer and looks it up for each message; when the
  // lookup gives null, the message is dropped.
  EconomyBuilder::GiftPanelParts parts =
      EconomyBuilder::BuildGiftPanelContents(p.frame, [g = Ref<GameManager>(&gm)](const std::string& m) {
        if (GameManager* c = g.get()) c->ShowMessage(m);
      });
  gm.FW = parts.wheel;
  layer->SetActive(false);
}

}  // namespace gx::EconomyPanels
