#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyPanels.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"

namespace gx::EconomyPanels {

namespace {

// A locked item: what it is, its price and the ways to unlock it. The store can be opened from
// here, so the blur stays while it shows.
// The slime panels show the slime's icon where the others show a lock, and name their buttons as
// the unlocking looks them up.
GameObject* Locked(GameObject* root, GameManager& gm, const std::string& name, const std::string& title,
                   const std::string& currency, bool slime = false) {
  ui::PanelShell p = ui::Panel(root, name, {.rect = {.size = {860, 1000}}, .title = title, .uiBox = false});
  Ref<GameObject> panel = p.root;
  p.close->onClick.AddPersistentListener(&gm, [panel](GameManager& g) {
    if (panel) panel->SetActive(false);
    g.SetUIBlur(false);
  });
  if (slime) {
    ui::SlimePortrait(p.frame, "AvailableImage", {.anchor = {0.5f, 1}, .pos = {0, -300}, .size = {260, 260}});
    ui::Picture(p.frame, "LockIcon",
                {.rect = {.anchor = {0.5f, 1}, .pos = {105, -380}, .size = {100, 100}}, .sprite = "Lock"});
    ui::Label(p.frame, "SlimeNameText",
              {.rect = {.anchor = {0.5f, 1}, .pos = {0, -482}, .size = {760, 74}}, .text = "", .size = 50});
  } else {
    ui::Picture(p.frame, "LockIcon",
                {.rect = {.anchor = {0.5f, 1}, .pos = {0, -320}, .size = {220, 220}}, .sprite = "Lock"});
  }
  // The price, icon and number together, centred whatever the number's width.
  GameObject* row = ui::Node(p.frame, "PriceRow", {.anchor = {0.5f, 0.5f}, .pos = {0, -70}, .size = {700, 100}});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->childAlignment = TextAnchor::MiddleCenter;
  h->spacing = 20;
  h->childForceExpandWidth = false;
  Image* coin = ui::Picture(row, "PriceIcon", {.rect = {.size = {100, 100}}, .sprite = currency});
  auto* coinSize = coin->gameObject()->AddComponent<LayoutElement>();
  coinSize->preferredWidth = coinSize->minWidth = 100;
  ui::Label(row, "PriceText", {.rect = {.size = {100, 100}}, .text = "0", .size = 64, .align = TextAnchor::MiddleLeft});
  ui::Button(p.frame, slime ? "BuyButton" : name + "BuyButton",
             {.rect = {.anchor = {0.5f, 0}, .pos = {-190, 130}, .size = {340, 150}},
              .text = "Unlock",
              .tone = ui::Tone::Green});
  ui::Button(p.frame, slime ? "AdUnlockButton" : name + "VideoButton",
             {.rect = {.anchor = {0.5f, 0}, .pos = {190, 130}, .size = {340, 150}},
              .text = "Free",
              .tone = ui::Tone::Blue,
              .icon = "IconPlay"});
  // Coins come from the store, over this panel; gems from the daily gift and the wheel, which take
  // the player there instead.
  const bool gems = currency == "Gem";
  auto* more = ui::Button(p.frame, name + (gems ? "GiftButton" : "StoreButton"),
                          {.rect = {.anchor = {0.5f, 0}, .pos = {0, 300}, .size = {520, 130}},
                           .text = gems ? "Get more gems" : "Get more coins",
                           .tone = ui::Tone::Plain,
                           .textSize = 42});
  if (gems)
    more->onClick.AddPersistentListener(&gm, [panel](GameManager& g) {
      if (panel) panel->SetActive(false);
      g.SetUIBlur(false);
      g.PanelGift(true);
    });
  else
    more->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelStore(true); });
  return p.root;
}

}  // namespace

void BuildLockedPanels(GameObject* root, GameManager& gm) {
  gm.CreationSlimeLockedPanel = Locked(root, gm, "CreationSlimeLockedPanel", "Locked base", "Coin");
  gm.DecorationLockedPanel = Locked(root, gm, "DecorationLockedPanel", "Locked decoration", "Coin");
  gm.SlimeLockedPanelCoin = Locked(root, gm, "SlimeLockedPanelCoin", "Locked slime", "Coin", true);
  gm.SlimeLockedPanelGem = Locked(root, gm, "SlimeLockedPanelGem", "Locked slime", "Gem", true);
}

}  // namespace gx::EconomyPanels
