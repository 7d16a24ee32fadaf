// The selection screen's two tab rows get their selector: each tab a ModeButton, each content
// matched by name, the category row shown in the catalogue only; the camera and painting contents
// are filled in.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/common/Utilities.h"
#include "game/modes/DeviceCamera.h"
#include "game/modes/ModesManagerUI.h"
#include "game/modes/ModesPanels.h"
#include "game/modes/SlimePaintGameManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"

namespace gx::ModesPanels {
namespace {

// The tab's face is the image the selector fades; the kit's own highlight steps aside for it.
Image* TabFace(GameObject* tab) {
  ui::SetTabSelected(tab->GetComponent<Button>(), false);
  return tab->GetComponent<Image>();
}

void AddButton(GameObject* tab, ModesManagerUI* m, bool main, int value) {
  auto* mb = tab->AddComponent<ModeButton>();
  mb->ModesManager = m;
  mb->isMainModeButton = main;
  if (main)
    mb->MainMode = static_cast<ModesManagerUI::AvailableMainModes>(value);
  else
    mb->SlimeMode = static_cast<ModesManagerUI::AvailableSlimeModes>(value);
  if (auto* b = tab->GetComponent<Button>())
    b->onClick.AddPersistentListener(mb, [](ModeButton& x) { x.OnPressButton(); });
}

void BuildPaintContent(GameObject* container, GameManager& gm) {
  if (Transform* hint = container->transform()->Find("EmptyPlaceholder")) hint->gameObject()->SetActive(false);
  GameObject* card =
      ui::PanelFrame(container, "PaintCard", {.rect = {.size = {900, 420}}, .title = "Paint on a squishy slime!"});
  card->AddComponent<LayoutElement>()->preferredHeight = 420;
  auto* start = ui::Button(card, "StartPaintingButton",
                           {.rect = {.anchor = {0.5f, 0}, .pos = {0, 110}, .size = {560, 150}},
                            .text = "Start painting",
                            .tone = ui::Tone::Pink});
  start->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.OpenSlimePainterPanel(); });
}

}  // namespace

void FillModeTabs(GameManager& gm, GameObject* mainCamera) {
  GameObject* panel = gm.SlimeSelectorPanel.get();
  if (!panel) return;
  Transform* tabs = panel->transform()->Find("MainModeTabs");
  Transform* cats = panel->transform()->Find("SlimeModesElements");
  Transform* content = Utilities::FindDeepChild(panel->transform(), "SlimeListContent");
  if (!tabs || !cats || !content) return;
  // Every part of the scene controller exists now; the painter takes its links again.
  const ModesLinks links = LinksOf(gm);
  if (auto* pm = dynamic_cast<SlimePaintGameManager*>(gm.SLPaintManager.get())) pm->GM = links;
  // The camera content first: the selector takes the camera component when it is made.
  if (Transform* camera = content->Find("Camera")) BuildCameraContent(camera->gameObject(), mainCamera, links);
  if (Transform* paint = content->Find("Paint")) BuildPaintContent(paint->gameObject(), gm);
  auto* m = panel->AddComponent<ModesManagerUI>();
  m->GM = links;
  if (auto* dc = mainCamera->GetComponent<DeviceCamera>()) m->DC = dc;
  for (int i = 0; i < content->childCount(); ++i) m->MainModesList.push_back(content->GetChild(i)->gameObject());
  if (Transform* slimes = content->Find("Slimes"))
    for (int i = 0; i < slimes->childCount(); ++i)
      // The catalogue's own note (shown when it cannot be read) is not a category.
      if (GameObject* c = slimes->GetChild(i)->gameObject(); c->name != "EmptyPlaceholder")
        m->SlimeModesList.push_back(c);
  m->SlimeModesElements = {cats->gameObject()};
  for (int i = 0; i < tabs->childCount(); ++i) {
    GameObject* tab = tabs->GetChild(i)->gameObject();
    m->MainModeButtons.push_back(TabFace(tab));
    AddButton(tab, m, true, i);
  }
  for (int i = 0; i < cats->childCount(); ++i) {
    GameObject* tab = cats->GetChild(i)->gameObject();
    m->SlimeModeButtons.push_back(TabFace(tab));
    AddButton(tab, m, false, i);
  }
  // The play buttons step aside while painting, with the top-left ones.
  if (auto* pm = dynamic_cast<SlimePaintGameManager*>(gm.SLPaintManager.get()); pm && gm.MainCanvas)
    for (const char* name : {"OpenSlimeSelectorButton", "SlimePropertiesButton"})
      if (GameObject* go = Utilities::FindRootedObject(gm.MainCanvas.get(), name))
        pm->GeneralGameUIElements.push_back(go);
  // The screen opens on the catalogue's first category, its tab the one that looks chosen.
  m->ResetMainButtons();
  m->ResetSlimeButtons();
  m->SelectSlimeMode(ModesManagerUI::AvailableSlimeModes::Plain);
  for (const auto* row : {&m->MainModeButtons, &m->SlimeModeButtons})
    if (!row->empty() && (*row)[0])
      if (auto* first = (*row)[0]->gameObject()->GetComponent<ModeButton>())
        first->SetButtonWhiteExplicit(first->gameObject());
}

}  // namespace gx::ModesPanels
