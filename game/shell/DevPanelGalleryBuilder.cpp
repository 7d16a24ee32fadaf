// A developer aid behind the settings panel's hidden gesture: one button for each panel whose
// opener lives elsewhere in the game (locked items, deleting, creating, painting, offers), so every
// panel can be looked at and tried on its own.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"

namespace gx::ShellPanels {

namespace {

// One row of the gallery. The opener is a plain function pointer, so the lambdas in the table can
// capture nothing and take the controller as their argument.
struct Entry {
  const char* name;  // the button is "DevOpen" + name
  const char* caption;
  void (*open)(GameManager& g);
};

// An empty reference is skipped, so the button of a panel that the scene did not wire does
// nothing.
void Show(const Ref<GameObject>& panel) {
  if (panel) panel->SetActive(true);
}

// The order here is the order in the grid. Rows that only switch a panel on ask for the blur
// themselves where they want it. The creator row needs both calls, because OpenSlimeCreatorPanel
// runs a hook and does not itself switch SlimeCreatorPanel on.
const Entry kEntries[] = {
    {"SlimeLockedPanelCoin", "Coin slime", [](GameManager& g) { g.SetUIBlur(true), Show(g.SlimeLockedPanelCoin); }},
    {"SlimeLockedPanelGem", "Gem slime", [](GameManager& g) { g.SetUIBlur(true), Show(g.SlimeLockedPanelGem); }},
    {"CreationSlimeLockedPanel", "Locked base",
     [](GameManager& g) { g.SetUIBlur(true), Show(g.CreationSlimeLockedPanel); }},
    {"DecorationLockedPanel", "Locked deco", [](GameManager& g) { g.SetUIBlur(true), Show(g.DecorationLockedPanel); }},
    {"SlimeDeletePanel", "Delete", [](GameManager& g) { Show(g.SlimeDeletePanel); }},
    {"SlimeCreatorPanel", "Creator", [](GameManager& g) { g.OpenSlimeCreatorPanel(), Show(g.SlimeCreatorPanel); }},
    {"CreateHelpPanel", "Create help", [](GameManager& g) { Show(g.CreateHelpPanel); }},
    {"SavePanel", "Save", [](GameManager& g) { Show(g.SavePanel); }},
    {"ColorWheel", "Colours", [](GameManager& g) { g.PanelColorWheel(true); }},
    {"SlimePainterPanel", "Painter", [](GameManager& g) { g.OpenSlimePainterPanel(); }},
    {"PaintingBrushLiveChangeBox", "Brush", [](GameManager& g) { g.PanelBrushPropertiesBox(true); }},
    {"BoostOfferPanel", "Boost offer", [](GameManager& g) { g.PanelBoosterOffer(true); }},
    {"DoubleOfferPanel", "Triple offer", [](GameManager& g) { Show(g.DoubleOfferPanel); }},
    {"Message", "Message", [](GameManager& g) { g.ShowMessage("Hello from the message box!"); }},
};

}  // namespace

void BuildDevPanelGallery(GameObject* root, GameManager& gm, GameObject* settingsDevTools) {
  ui::PanelShell p =
      ui::Panel(root, "DevPanelGallery", {.rect = {.size = {960, 1560}}, .title = "All panels", .uiBox = false});
  // The listeners below outlive this function, so they hold this reference by value and test it
  // before use.
  Ref<GameObject> gallery = p.root;
  auto hide = [gallery] {
    if (gallery) gallery->SetActive(false);
  };
  p.close->onClick.AddPersistentListener(hide);
  constexpr int kColumns = 2;
  int i = 0;
  for (const Entry& e : kEntries) {
    // Two columns 430 apart around the centre, rows 170 apart going down. Entry 5 is in column 1,
    // row 2: x = 0.5 * 430 = 215, y = -280 - 340 = -620. The integer division of i picks the row,
    // so the cast must stay outside it.
    float x = (static_cast<float>(i % kColumns) - 0.5f) * 430, y = -280 - static_cast<float>(i / kColumns) * 170.0f;
    auto* b = ui::Button(p.frame, std::string("DevOpen") + e.name,
                         {.rect = {.anchor = {0.5f, 1}, .pos = {x, y}, .size = {400, 140}},
                          .text = e.caption,
                          .tone = ui::Tone::Blue,
                          .textSize = 40});
    auto open = e.open;
    // The settings panel goes first: it lies over the panels of the play screen.
    b->onClick.AddPersistentListener(&gm, [gallery, open](GameManager& g) {
      if (gallery) gallery->SetActive(false);
      g.PanelSettingsMain(false);
      // Opened last: PanelSettingsMain also switches off objects tagged UIBox, which would hide a
      // panel with that tag if it had been opened before.
      open(g);
    });
    ++i;
  }
  auto* opener = ui::Button(
      settingsDevTools, "DevPanelsButton",
      {.rect = {.anchor = {0.5f, 0.5f}, .size = {0, 0}}, .text = "Panels", .tone = ui::Tone::Gold, .textSize = 40});
  // The button is made with no size and gets it here, with the theme's minimum touch size as its
  // height.
  RectOf(opener->gameObject())->sizeDelta = {240, ui::theme().minTouch};
  opener->onClick.AddPersistentListener([gallery] {
    if (gallery) gallery->SetActive(true);
  });
}

}  // namespace gx::ShellPanels
