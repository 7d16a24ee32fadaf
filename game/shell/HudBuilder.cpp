/*
 * Builds the main screen's controls in code: a bottom banner, a row of corner buttons, side
 * buttons for the slime list, properties, creation and sharing, and two offer buttons with a
 * running indicator. Pieces the controller must reach later are stored in GameManager fields or
 * added to its TopLeftUIButtonsGeneral list, and the clicks wired here go back through that
 * controller. The banner, both offer buttons and the indicator end up inactive, so other code has
 * to show them.
 */
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/GameManager.h"
#include "game/shell/RateGame.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"

namespace gx::ShellPanels {

namespace {

// Places a button in the top-left row, overwriting any rect the caller put in d. Slots are 170
// apart and buttons 150 wide, leaving 20 between neighbours: slot 0 sits at x 110, slot 3 at 110 +
// 3 * 170 = 620.
gx::Button* TopButton(GameObject* row, const std::string& name, int slot, ui::IconButtonDesc d) {
  d.rect = {.anchor = {0, 1}, .pos = {110 + static_cast<float>(slot) * 170.0f, -110}, .size = {150, 150}};
  return ui::IconButton(row, name, d);
}

}  // namespace

void BuildHud(GameObject* root, GameManager& gm) {
  // Anchor and pivot are both at the bottom centre, so the banner stands on the lower edge and a
  // taller size would grow upwards.
  GameObject* banner = ui::Node(root, "BG_Bannner", {.anchor = {0.5f, 0}, .size = {1600, 170}, .pivot = {0.5f, 0}});
  ui::Picture(banner, "Backdrop", {.rect = {.size = {1600, 170}}, .color = {1, 1, 1, 0.92f}, .sliced = true});
  banner->SetActive(false);
  gm.BG_Bannner = banner;

  GameObject* row = ui::FillNode(root, "TopLeftUIButtons");
  auto* settings = TopButton(row, "SettingsButton", 0, {.icon = "IconGear", .tone = ui::Tone::Blue});
  settings->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelSettingsMain(true); });
  auto* gift = TopButton(row, "GiftButton", 1, {.icon = "Gift", .tone = ui::Tone::Pink});
  gift->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelGift(true); });
  auto* store = TopButton(row, "StoreButton", 2, {.icon = "IconBag", .tone = ui::Tone::Gold});
  store->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelStore(true); });
  auto* rate = TopButton(row, "RateUsButton", 3, {.icon = "Star", .tone = ui::Tone::Green});
  rate->onClick.AddPersistentListener(&gm, [](GameManager& g) {
    // rateGame is read at click time, so it may be set after these buttons are built; with none,
    // the click does nothing.
    if (g.rateGame) g.rateGame->RateUsButton();
  });
  // The list takes these four and, further down, the create and share buttons; the slime list and
  // properties buttons stay out of it, so whatever switches the list leaves them alone.
  for (gx::Button* b : {settings, gift, store, rate}) gm.TopLeftUIButtonsGeneral.push_back(b->gameObject());

  auto* list = ui::IconButton(
      root, "OpenSlimeSelectorButton",
      {.rect = {.anchor = {0, 0}, .pos = {120, 300}, .size = {170, 170}}, .icon = "TabPlay", .plainIcon = true});
  list->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.OpenSlimeSelectorPanel(); });
  auto* props = ui::IconButton(root, "SlimePropertiesButton",
                               {.rect = {.anchor = {1, 0}, .pos = {-120, 300}, .size = {150, 150}},
                                .icon = "IconSliders",
                                .tone = ui::Tone::Pink});
  props->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelSlimePropertiesBox(true); });
  auto* create = ui::IconButton(root, "CreateSlimeButton",
                                {.rect = {.anchor = {0, 0}, .pos = {120, 480}, .size = {150, 150}},
                                 .icon = "TabCreate",
                                 .tone = ui::Tone::Green});
  create->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.OpenSlimeCreatorPanel(); });
  gm.TopLeftUIButtonsGeneral.push_back(create->gameObject());
  // Share, above the properties button (the offers take the top-right corner); it steps aside with
  // the corner buttons while painting.
  auto* share = ui::IconButton(root, "ShareMenuButton",
                               {.rect = {.anchor = {1, 0}, .pos = {-120, 480}, .size = {150, 150}},
                                .icon = "IconShare",
                                .tone = ui::Tone::Blue});
  share->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelShare(true); });
  gm.TopLeftUIButtonsGeneral.push_back(share->gameObject());

  // Offer buttons in the top right corner, beside the general buttons and clear of the bowl.
  auto* boost = ui::IconButton(root, "BoostOfferMainButton",
                               {.rect = {.anchor = {1, 1}, .pos = {-130, -300}, .size = {160, 160}},
                                .icon = "IconBolt",
                                .tone = ui::Tone::Gold});
  boost->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelBoosterOffer(true); });
  GameObject* b = boost->gameObject();
  gm.BoostOfferMainButton = b;
  gm.BoostOfferClaimTimeLeftCircularFiller = [&] {
    Image* ring = ui::Picture(b, "BoostOfferClaimTimeLeftCircularFiller",
                              {.rect = {.size = {176, 176}}, .sprite = "Disc", .color = {1, 1, 1, 0.45f}});
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::Origin360Top;
    // As the button's first child the ring is drawn beneath its siblings; at 176 across against
    // the button's 160, it shows as a rim about 8 wide on each side.
    ring->transform()->SetSiblingIndex(0);
    return ring;
  }();
  // The coin and gem badges take the same rect; with both active the gem, added later, covers the
  // coin.
  gm.CoinIconBtnObj = ui::Picture(b, "CoinIconBtnObj",
                                  {.rect = {.anchor = {1, 0}, .pos = {-10, 20}, .size = {64, 64}}, .sprite = "Coin"})
                          ->gameObject();
  gm.GemIconBtnObj =
      ui::Picture(b, "GemIconBtnObj", {.rect = {.anchor = {1, 0}, .pos = {-10, 20}, .size = {64, 64}}, .sprite = "Gem"})
          ->gameObject();
  b->SetActive(false);

  auto* dbl = ui::Button(root, "DoubleOfferMainButton",
                         {.rect = {.anchor = {1, 1}, .pos = {-150, -110}, .size = {220, 130}},
                          .text = "x3",
                          .tone = ui::Tone::Pink,
                          .icon = "Coin"});
  GameObject* d = dbl->gameObject();
  gm.DoubleOfferMainButton = d;
  d->SetActive(false);

  // In the button's place while the offer runs (the button is taken): a coin with "x3" inside a
  // ring that empties over the offer's five minutes, fading in and out, sparkling.
  GameObject* on =
      ui::Node(root, "DoubleOfferOnIndicator", {.anchor = {1, 1}, .pos = {-150, -110}, .size = {170, 170}});
  on->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  ui::Picture(on, "Backdrop", {.rect = {.size = {170, 170}}, .sprite = "Disc", .color = {1, 1, 1, 0.85f}});
  Image* ring = ui::Picture(on, "DoubleOfferTimeLeftCircularFiller",
                            {.rect = {.size = {170, 170}}, .sprite = "Disc", .color = ui::theme().pink});
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillOrigin = Image::Origin360Top;
  // The white face covers the middle of the pink disc, leaving a band (170 - 136) / 2 = 17 wide as
  // the visible ring. It has to be added after the disc, since later siblings are drawn on top.
  ui::Picture(on, "Face", {.rect = {.size = {136, 136}}, .sprite = "Disc", .color = {1, 1, 1, 1}});
  ui::Picture(on, "Coin", {.rect = {.pos = {0, 22}, .size = {76, 76}}, .sprite = "Coin"});
  ui::Label(on, "Times", {.rect = {.pos = {0, -46}, .size = {140, 50}}, .text = "x3", .color = ui::theme().pink});
  // Runs after the pictures are made, since it reaches only Images that already exist; one added
  // to the indicator later needs its own raycastTarget cleared.
  for (Image* img : on->GetComponentsInChildren<Image>(true)) img->raycastTarget = false;
  gm.DoubleOfferOnIndicator = on;
  GameObject* sparkle = ui::Node(on, "DoubleOfferPS", {});
  auto* ps = sparkle->AddComponent<ParticleEmitter>();
  // Keeps the sparkle from starting just because the indicator is switched on; it has to be
  // started through gm.DoubleOfferPS.
  ps->playOnEnable = false;
  gm.DoubleOfferPS = ps;
  on->SetActive(false);
}

}  // namespace gx::ShellPanels
