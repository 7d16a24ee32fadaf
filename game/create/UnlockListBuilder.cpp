#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/create/CreatorPanels.h"
#include "game/create/UnlockList.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"

namespace gx::CreatorPanels {

namespace {

constexpr float kTile = 230, kGap = 22;
constexpr int kColumns = 4;

// A tile of a list: its main button, icon and name, and the lock over it. The manager copies the
// template for every line of its list, so every tile's parts share their names.
template <class Entry>
Entry* TemplateTile(GameObject* grid, const std::string& buttonName) {
  GameObject* tile = ui::Node(grid, "Entry", {.size = {kTile, kTile + 30}});
  auto* e = tile->AddComponent<Entry>();
  auto* main = ui::Button(tile, buttonName, {.rect = {.size = {kTile, kTile + 30}}, .tone = ui::Tone::Plain});
  e->MainButton = main;
  e->Icon = ui::Picture(tile, "Icon", {.rect = {.anchor = {0.5f, 1}, .pos = {0, -100}, .size = {150, 150}}, .sprite = "Disc"});
  e->NameTextUI = ui::Label(tile, "Name", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 42}, .size = {kTile - 20, 60}}, .text = "Plain", .size = 36});
  GameObject* box = ui::FillNode(tile, "UnlockBox");
  ui::Picture(box, "Shade", {.rect = {.size = {kTile, kTile + 30}}, .color = Color(0.1f, 0.05f, 0.2f, 0.45f)});
  e->UnlockButton = ui::IconButton(box, "UnlockButton", {.rect = {.size = {120, 120}}, .icon = "Lock", .tone = ui::Tone::Gold});
  box->SetActive(false);
  e->UnlockBox = box;
  return e;
}

GameObject* Grid(GameObject* creator, const std::string& panel, const std::string& textName, const std::string& title) {
  GameObject* p = ui::PanelFrame(creator, panel, {.rect = {.anchor = {0.5f, 0}, .pos = {0, 470}, .size = {1020, 900}, .pivot = {0.5f, 0}}});
  ui::Label(p, textName, {.rect = {.anchor = {0.5f, 1}, .pos = {0, -60}, .size = {900, 90}}, .text = title, .size = 54});
  GameObject* grid = ui::Node(p, "Grid", {.anchor = {0.5f, 1}, .pos = {0, -140}, .size = {kColumns * (kTile + kGap), 740}, .pivot = {0.5f, 1}});
  // Tiles flow left to right, top to bottom, in list order.
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {kTile, kTile + 30};
  layout->spacing = {kGap, kGap};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  return grid;
}

}  // namespace

void BuildUnlockLists(GameObject* creator, GameManager& gm) {
  GameObject* bases = Grid(creator, "CreateProtoPanel", "TextProto", "Pick a base");
  auto* crMgr = creator->AddComponent<CreationSlimesMainManager>();
  crMgr->txtFile = "CreationSlimes.txt";
  crMgr->initialListObj = TemplateTile<CreationSlime_Type>(bases, "CrSlimeMainButton");
  crMgr->gm = &gm;
  gm.CreationSlimesMainScript = crMgr;

  GameObject* decos = Grid(creator, "CreateChildrenPanel", "TextChildren", "Add some sparkle");
  auto* decoMgr = creator->AddComponent<DecorativesMainManager>();
  decoMgr->txtFile = "Decorations.txt";
  decoMgr->initialListObj = TemplateTile<Decoration_Type>(decos, "DecoButton");
  decoMgr->gm = &gm;
  gm.DecorativesMainScript = decoMgr;
  gm.InitializeUnlockLists = [crMgr = Ref<CreationSlimesMainManager>(crMgr), decoMgr = Ref<DecorativesMainManager>(decoMgr)] {
    if (decoMgr) decoMgr->InitializeDecos();
    if (crMgr) crMgr->InitializeCrSlimes();
  };
  bases->transform()->parent()->gameObject()->SetActive(false);
  decos->transform()->parent()->gameObject()->SetActive(false);
}

}  // namespace gx::CreatorPanels
