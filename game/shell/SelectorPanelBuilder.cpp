#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/GameManager.h"
#include "game/shell/SetViewportTop.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"
#include "game/ui/PanelMotion.h"

namespace gx::ShellPanels {

namespace {

constexpr float kTop = 200;     // under the header bar and the close control
constexpr float kTabRow = 160;  // one row of tabs with its gap

struct ModeTab {
  // Names both the tab and its container, so "Add" gives AddModeTab and the container Add; a
  // rename has to cover both.
  const char* mode;
  const char* caption;
  const char* icon;
};
// The main modes in their order, then the catalogue's categories.
constexpr ModeTab kModes[] = {{"Slimes", "Slimes", "TabPlay"},
                              {"Add", "My slimes", "TabCreate"},
                              {"Camera", "Camera", "TabCamera"},
                              {"Paint", "Paint", "TabPaint"},
                              {"GemUnlocks", "Gems", "Gem"}};
// Every category of the catalogue has its tab: six fit one row on the narrowest phones.
constexpr const char* kCategories[] = {"Plain", "Animal", "Planet", "Designs", "Goo", "Special"};
constexpr int kCategoryCount = static_cast<int>(std::size(kCategories));

// A column of entries that grows with them, with a friendly line while it is empty.
GameObject* Container(GameObject* parent, const std::string& name, const std::string& emptyText) {
  GameObject* c = ui::Node(parent, name, {});
  auto* v = c->AddComponent<VerticalLayoutGroup>();
  v->spacing = 24;
  v->childForceExpandHeight = false;
  v->childAlignment = TextAnchor::UpperCenter;
  v->padding = {20, 20, 10, 10};
  c->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  if (emptyText.empty()) return c;
  Text* hint = ui::Label(c, "EmptyPlaceholder", {.text = emptyText, .color = ui::theme().inkSoft});
  hint->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 300;
  return c;
}

}  // namespace

void BuildSelectorPanel(GameObject* root, GameManager& gm) {
  const ui::Theme& th = ui::theme();
  GameObject* panel = ui::FillNode(root, "SlimeSelectorPanel");
  panel->tag = "UIBox";
  ui::Picture(panel, "Backdrop", {.color = th.well, .sliced = true, .touchable = true});
  RectOf(panel->transform()->Find("Backdrop")->gameObject())->Stretch(-400, -400, -400, -400);
  ui::AddMotion(panel, ui::SlideController("SlimeSelectorOpen2", "SlimeSelectorClose2", 2400));
  gm.SlimeSelectorPanel = panel;

  auto* close = ui::IconButton(panel, "SlimeSelectorPanelClose",
                               {.rect = {.anchor = {1, 1}, .pos = {-40, -40}, .size = {140, 140}, .pivot = {1, 1}},
                                .icon = "IconClose",
                                .tone = ui::Tone::Pink});
  close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.CloseSlimeSelectorPanel(); });

  // The two tab rows: the main modes, then (in the catalogue only) the categories.
  GameObject* modes = ui::Node(panel, "MainModeTabs",
                               {.anchor = {0.5f, 1}, .pos = {0, -kTop}, .size = {1020, 150}, .pivot = {0.5f, 1}});
  for (int i = 0; i < 5; ++i)
    ui::Tab(modes, std::string(kModes[i].mode) + "ModeTab",
            {.rect = {.anchor = {0, 0.5f}, .pos = {102 + static_cast<float>(i) * 204.0f, 0}, .size = {192, 150}},
             .text = kModes[i].caption,
             .icon = kModes[i].icon,
             .selected = i == 0});
  GameObject* cats =
      ui::Node(panel, "SlimeModesElements",
               {.anchor = {0.5f, 1}, .pos = {0, -kTop - kTabRow - 10}, .size = {1020, 126}, .pivot = {0.5f, 1}});
  const float catStep = 1020.0f / kCategoryCount;
  for (int i = 0; i < kCategoryCount; ++i)
    ui::Tab(cats, std::string(kCategories[i]) + "CategoryTab",
            {.rect = {.anchor = {0, 0.5f},
                      .pos = {catStep * (static_cast<float>(i) + 0.5f), 0},
                      .size = {catStep - 8, 126}},
             .text = kCategories[i],
             .selected = i == 0});
  // Six captions on one row: one line each, a little smaller than the main row's.
  for (int i = 0; i < kCategoryCount; ++i)
    if (Transform* caption = cats->transform()->GetChild(i)->Find("Caption"))
      if (auto* text = caption->gameObject()->GetComponent<Text>()) {
        text->fontSize = th.smallSize * 0.9f;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
      }

  // The list: a scrolling well under the tabs down to the screen's bottom edge.
  GameObject* view = ui::FillNode(panel, "SlimeListView", {30, 110, 30, kTop + 2 * kTabRow + 10});
  // The well takes touches, so a drag that starts between or beside the bowls scrolls the list too.
  ui::Picture(view, "Well", {.color = {1, 1, 1, 0.7f}, .sliced = true, .touchable = true});
  RectOf(view->transform()->Find("Well")->gameObject())->Stretch();
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = ui::Node(view, "SlimeListContent", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}});
  RectTransform* crt = RectOf(content);
  crt->anchorMin = {0, 1}, crt->anchorMax = {1, 1}, crt->sizeDelta = {0, 0};
  auto* v = content->AddComponent<VerticalLayoutGroup>();
  v->childForceExpandHeight = false;
  v->padding = {0, 0, 20, 40};
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = crt;
  scroll->horizontal = false;
  AddSetViewportTop(*panel, {crt});

  // Main-mode contents, named after their modes; the catalogue's holds one container per category.
  GameObject* slimes = Container(content, "Slimes", "No slimes here yet.\nThey are on their way!");
  for (const char* cat : kCategories) {
    GameObject* c = Container(slimes, cat, "");
    gm.SlimeTypeParents.push_back(c->transform());
    if (std::string(cat) == "Plain") gm.PlainParent = c->transform();
  }
  GameObject* add = Container(content, "Add", "Slimes you make show up here.");
  gm.AddSlimeParent = add->transform();
  // While the player has none, the empty column offers to make one (the note and button hide together).
  if (Transform* note = add->transform()->Find("EmptyPlaceholder")) {
    if (auto* el = note->gameObject()->GetComponent<LayoutElement>()) el->preferredHeight = 480;
    auto* make = ui::Button(note->gameObject(), "MakeSlimeListButton",
                            {.rect = {.anchor = {0.5f, 0}, .pos = {0, 80}, .size = {560, 150}},
                             .text = "Make a slime",
                             .tone = ui::Tone::Green});
    make->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.OpenSlimeCreatorPanel(); });
  }
  GameObject* gems = Container(content, "GemUnlocks", "Gem slimes are coming soon.");
  gm.SlimeTypeParents.push_back(gems->transform());
  for (GameObject* c : {add, Container(content, "Camera", "Put a photo on your slime."),
                        Container(content, "Paint", "Paint on your slime."), gems})
    c->SetActive(false);
}

}  // namespace gx::ShellPanels
