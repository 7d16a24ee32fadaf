#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyPanels.h"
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
  GameObject* f = p.frame;

  // The reward wheel: its disc, the spin button, the come-back line and the win sparkle.
  GameObject* wheel = ui::Node(f, "FortuneWheel", {.anchor = {0.5f, 1}, .pos = {0, -560}, .size = {620, 620}});
  ui::Picture(wheel, "Disc", {.rect = {.size = {620, 620}}, .sprite = "Disc", .color = ui::theme().gold});
  for (int i = 0; i < 8; ++i) {
    Image* seg = ui::Picture(wheel, "Segment" + std::to_string(i), {.rect = {.anchor = {0.5f, 0.5f}, .size = {296, 296}, .pivot = {0.5f, 0}},
                                                                   .sprite = "WheelSegment" + std::to_string(i % 4), .preserveAspect = false});
    seg->transform()->localRotation = Quaternion::Euler(0, 0, i * 45.0f);
  }
  ui::Button(f, "SpinButton", {.rect = {.anchor = {0.5f, 1}, .pos = {0, -960}, .size = {440, 140}}, .text = "Spin!", .tone = ui::Tone::Pink});
  ui::Label(f, "ComeBackText", {.rect = {.anchor = {0.5f, 1}, .pos = {0, -960}, .size = {780, 120}}, .text = "Come back later for another spin!",
                                .color = ui::theme().inkSoft});
  GameObject* win = ui::Node(f, "WinParticleEffect", {.anchor = {0.5f, 1}, .pos = {0, -560}});
  win->SetActive(false);

  // The daily gifts.
  GameObject* gifts = ui::Node(f, "DailyGifts", {.anchor = {0.5f, 0}, .pos = {0, 220}, .size = {800, 300}});
  ui::Button(gifts, "FreeCoinsGiftButton", {.rect = {.anchor = {0, 0.5f}, .pos = {195, 20}, .size = {370, 150}}, .text = "Coins",
                                            .tone = ui::Tone::Gold, .icon = "Coin"});
  ui::Button(gifts, "FreeGemsGiftButton", {.rect = {.anchor = {1, 0.5f}, .pos = {-195, 20}, .size = {370, 150}}, .text = "Gems",
                                           .tone = ui::Tone::Blue, .icon = "Gem"});
  ui::Label(gifts, "WaitText", {.rect = {.anchor = {0.5f, 0}, .pos = {0, -20}, .size = {780, 90}}, .text = "Your next gift is on its way",
                                .size = ui::theme().smallSize, .color = ui::theme().inkSoft});
  layer->SetActive(false);
}

}  // namespace gx::EconomyPanels
