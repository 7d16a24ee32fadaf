/*
 * Builds the panels of the two creation lists and connects them to the game. BuildUnlockLists
 * makes a panel with a grid, a template tile and a manager for each list, and leaves callbacks on
 * the GameManager that later fill or recheck them. UnlockLinksOf wraps the wallet, saving, store,
 * messages and sounds as links, and LinkUnlockLists gives them to both managers. Linking belongs
 * after the build and before the fill callback runs, as filling already reads the links.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/create/CreatorPanels.h"
#include "game/create/UnlockList.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/Kit.h"
#include "game/ui/Theme.h"

namespace gx::CreatorPanels {

namespace {

// Five tiles a row: twelve entries and the plain choice fit in three rows without scrolling.
constexpr float kTile = 184, kTileHigh = 222, kGap = 14;
constexpr int kColumns = 5;

// A tile of a list: its main button, icon and name, and the lock over it. The manager copies the
// template for every line of its list, so every tile's parts share their names.
template <class Entry>
Entry* TemplateTile(GameObject* grid, const std::string& buttonName, const std::string& icon) {
  const ui::Theme& th = ui::theme();
  GameObject* tile = ui::Node(grid, "Entry", {.size = {kTile, kTileHigh}});
  auto* e = tile->AddComponent<Entry>();
  auto* main = ui::Button(tile, buttonName, {.rect = {.size = {kTile, kTileHigh}}, .tone = ui::Tone::Plain});
  e->MainButton = main;
  e->Icon = ui::Picture(
      tile, "Icon",
      {.rect = {.anchor = {0.5f, 1}, .pos = {0, -12}, .size = {156, 156}, .pivot = {0.5f, 1}}, .sprite = icon});
  e->NameTextUI =
      ui::Label(tile, "Name",
                {.rect = {.anchor = {0.5f, 0}, .pos = {0, 28}, .size = {kTile - 12, 44}}, .text = "Plain", .size = 28});
  // Locked: the icon stays in view under a light veil, with a lock badge and the price, as in a
  // shop window. The whole tile is the button that opens the unlock dialog.
  GameObject* box = ui::FillNode(tile, "UnlockBox");
  gx::Button* lock = ui::Button(box, "UnlockButton", {.rect = {.size = {kTile, kTileHigh}}, .tone = ui::Tone::Plain});
  if (Image* veil = lock->gameObject()->GetComponent<Image>()) veil->color = Color(0.93f, 0.9f, 1.0f, 0.3f);
  e->UnlockButton = lock;
  GameObject* badge =
      ui::Node(box, "LockBadge", {.anchor = {1, 1}, .pos = {-8, -8}, .size = {58, 58}, .pivot = {1, 1}});
  ui::Picture(badge, "LockDisc", {.rect = {.size = {58, 58}}, .sprite = "Disc", .color = th.ink});
  ui::Picture(badge, "LockIcon", {.rect = {.size = {38, 38}}, .sprite = "Lock"});
  // Centred 128 under the tile's top and 48 high, the price covers 104 to 152, over the lower part
  // of the icon, which runs from 12 to 168.
  GameObject* price =
      ui::Node(box, "Price", {.anchor = {0.5f, 1}, .pos = {0, -128}, .size = {132, 48}, .pivot = {0.5f, 0.5f}});
  ui::Picture(price, "PriceBack",
              {.rect = {.size = {132, 48}},
               .sprite = "RoundedWhite",
               .color = Color(th.ink.r, th.ink.g, th.ink.b, 0.88f),
               .sliced = true});
  ui::Picture(price, "PriceCoin", {.rect = {.anchor = {0, 0.5f}, .pos = {26, 0}, .size = {36, 36}}, .sprite = "Coin"});
  e->PriceTextUI = ui::Label(
      price, "PriceText",
      {.rect = {.anchor = {0, 0.5f}, .pos = {86, 1}, .size = {84, 44}}, .text = "0", .size = 30, .color = th.onButton});
  // Hidden until CheckUIUnlock finds the tile locked. The decorations template never becomes an
  // entry itself, so it stays a free choice.
  box->SetActive(false);
  e->UnlockBox = box;
  return e;
}

GameObject* Grid(GameObject* creator, const std::string& panel, const std::string& textName, const std::string& title) {
  GameObject* p = ui::PanelFrame(
      creator, panel, {.rect = {.anchor = {0.5f, 0}, .pos = {0, 470}, .size = {1020, 900}, .pivot = {0.5f, 0}}});
  ui::Label(p, textName,
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -60}, .size = {900, 90}}, .text = title, .size = 54});
  // Five tiles and four gaps make 5 * 184 + 4 * 14 = 976, which fits the 1020 panel; three rows
  // need 3 * 222 + 2 * 14 = 694 of the 720 height.
  GameObject* grid = ui::Node(p, "Grid",
                              {.anchor = {0.5f, 1},
                               .pos = {0, -140},
                               .size = {kColumns * kTile + (kColumns - 1) * kGap, 720},
                               .pivot = {0.5f, 1}});
  // Tiles flow left to right, top to bottom, in list order.
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {kTile, kTileHigh};
  layout->spacing = {kGap, kGap};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  return grid;
}

}  // namespace

// Leaves only the templates in place; the tiles appear when InitializeUnlockLists is called. The
// managers sit on creator, not on the panels hidden at the end.
void BuildUnlockLists(GameObject* creator, GameManager& gm) {
  GameObject* bases = Grid(creator, "CreateProtoPanel", "TextProto", "Pick a base");
  auto* crMgr = creator->AddComponent<CreationSlimesMainManager>();
  crMgr->txtFile = "CreationSlimes.txt";
  crMgr->initialListObj = TemplateTile<CreationSlime_Type>(bases, "CrSlimeMainButton", "Disc");
  gm.CreationSlimesMainScript = crMgr;

  GameObject* decos = Grid(creator, "CreateChildrenPanel", "TextChildren", "Add some sparkle");
  auto* decoMgr = creator->AddComponent<DecorativesMainManager>();
  decoMgr->txtFile = "Decorations.txt";
  // This icon stays in view, as the template remains the plain choice; the base template is hidden
  // once its list is filled.
  decoMgr->initialListObj = TemplateTile<Decoration_Type>(decos, "DecoButton", "Decorations/Plain.png");
  gm.DecorativesMainScript = decoMgr;
  gm.InitializeUnlockLists = [crMgr = Ref<CreationSlimesMainManager>(crMgr),
                              decoMgr = Ref<DecorativesMainManager>(decoMgr)] {
    if (decoMgr) decoMgr->InitializeDecos();
    if (crMgr) crMgr->InitializeCrSlimes();
  };
  // Rereads the files and refreshes the tiles already built; running the fill again would add a
  // second set.
  gm.RecheckUnlockLists = [crMgr = Ref<CreationSlimesMainManager>(crMgr),
                           decoMgr = Ref<DecorativesMainManager>(decoMgr)] {
    if (decoMgr) decoMgr->CheckUnlockedDecorations();
    if (crMgr) crMgr->CheckUnlockedCreationSlimes();
  };
  // Grid returns the inner grid, so its parent is the panel; hiding that takes the title along
  // with the tiles.
  bases->transform()->parent()->gameObject()->SetActive(false);
  decos->transform()->parent()->gameObject()->SetActive(false);
}

// Each closure holds a Ref, so once the GameManager is gone the links that answer report false and
// the others do nothing. The two create links and ShowRewardedVideo stay empty here: until they
// are set, starting an entry does nothing and OnAdUnlock only logs.
UnlockLinks UnlockLinksOf(GameManager& gm, SoundManager* sound) {
  UnlockLinks l;
  Ref<GameManager> g(&gm);
  l.SpendCoins = [g](int coins) { return g && g->wallet.SpendCoins(coins); };
  l.GiveCoinsBack = [g](int coins) {
    if (g) g->wallet.AddCoins(coins);
  };
  l.SaveGame = [g] { return g && g->SaveGame(); };
  l.OpenStore = [g] {
    if (g) g->PanelStore(true);
  };
  l.SetUIBlur = [g](bool on) {
    if (g) g->SetUIBlur(on);
  };
  l.ShowMessage = [g](const std::string& m) {
    if (g) g->ShowMessage(m);
  };
  // Read at every refresh, so a flipped switch shows at the next CheckUnlocked.
  l.AllUnlockedForTesting = [g] { return g && g->AllSlimesUnlockedForTesting; };
  if (sound) {
    Ref<SoundManager> s(sound);
    l.PlayTap = [s] {
      if (s) s->PlayTapSound();
    };
    l.PlayBack = [s] {
      if (s) s->PlayBackSound();
    };
    l.PlayPurchase = [s] {
      if (s) s->PlayPurchaseSound();
    };
  }
  return l;
}

// A manager not built yet casts to null and is passed over. Links and dialog references are
// copied, so the dialogs must be set on gm by now, and a later change to the argument does not
// reach the lists.
void LinkUnlockLists(GameManager& gm, const UnlockLinks& links) {
  if (auto* cr = dynamic_cast<UnlockListManager*>(gm.CreationSlimesMainScript.get())) {
    cr->links = links;
    cr->LockedPanel = gm.CreationSlimeLockedPanel;
  }
  if (auto* deco = dynamic_cast<UnlockListManager*>(gm.DecorativesMainScript.get())) {
    deco->links = links;
    deco->LockedPanel = gm.DecorationLockedPanel;
  }
}

}  // namespace gx::CreatorPanels
