/*
 * Builds the mode contents, the tab bar and the painter panel on one canvas and returns links to
 * the parts. The contents come first because the selector lists them, and the painter comes after
 * both because it is handed the tab bar and the contents. Camera and painting are switched off at
 * the end, which leaves the catalogue showing, in step with the selector's default mode.
 */
#include "game/modes/ModesScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/DeviceCamera.h"
#include "game/modes/ModesManagerUI.h"
#include "game/modes/ModesStyle.h"
#include "game/modes/SlimePaintGameManager.h"

namespace gx::ModesScene {

using namespace ModesStyle;

namespace {

// One row per tab: the object's name, its picture and the mode that a press selects.
struct TabDesc {
  const char* name;
  const char* art;
  ModesManagerUI::AvailableMainModes mode;
};

}  // namespace

// Turns the panel on before starting the manager's reset; if either is missing, nothing happens.
void OpenPainter(const Parts& parts) {
  if (!parts.painter.panel || !parts.painter.manager) return;
  parts.painter.panel->SetActive(true);
  parts.painter.manager->ResetState();
}

Parts Build(Scene& s, GameObject* mainCamera, const ModesLinks& links) {
  Parts parts;
  GameObject* canvasGo = NewUIObject(s, "ModesCanvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->sortingOrder = 5;

  // The selection screen's main contents, one per mode, matched by name.
  GameObject* screen = NewUIObject(s, "ModeContents", canvasGo->transform());
  RectOf(screen)->Stretch();
  GameObject* slimes = NewUIObject(s, "Slimes", screen->transform());
  RectOf(slimes)->Stretch();
  parts.camera = ModesPanels::BuildCamera(s, screen->transform(), mainCamera, links);
  GameObject* paint = NewUIObject(s, "Paint", screen->transform());
  RectOf(paint)->Stretch();
  GameObject* card = Box(s, "PaintCard", paint->transform(), {0.5f, 0}, {0, 520}, {860, 330});
  Picture(card, "UI/Panel", kPanel);
  Label(s, card->transform(), "Paint on a squishy slime!", 52, {0.5f, 1}, {0, -80}, {800, 90});

  GameObject* tabs = Box(s, "ModeTabs", canvasGo->transform(), {0.5f, 0}, {0, 110}, {1000, 190});
  Picture(tabs, "UI/Panel", kPanel);
  auto* modes = tabs->AddComponent<ModesManagerUI>();
  modes->GM = links;
  // The order here is free, because contents are found by object name: each must be called exactly
  // what Name() returns for its mode, the camera panel included.
  modes->MainModesList = {slimes, parts.camera->CameraModePanel, paint};
  const TabDesc descs[] = {{"SlimesTab", "UI/TabPlay", ModesManagerUI::AvailableMainModes::Slimes},
                           {"CameraTab", "UI/TabCamera", ModesManagerUI::AvailableMainModes::Camera},
                           {"PaintTab", "UI/TabPaint", ModesManagerUI::AvailableMainModes::Paint}};
  // Three tabs 300 apart sit at −300, 0 and 300; at 160 wide they reach ±380, inside the bar's
  // ±500.
  float x = -300;
  for (const TabDesc& d : descs) {
    GameObject* t = Box(s, d.name, tabs->transform(), {0.5f, 0.5f}, {x, 0}, {160, 160});
    x += 300;
    Image* img = Picture(t, d.art);
    // No tab has been pressed yet, so the starting tint is set by hand: opaque for the default
    // mode, and the alpha of kUnselected for the others.
    img->color = {1, 1, 1, d.mode == ModesManagerUI::AvailableMainModes::Slimes ? 1.0f : 100 / 255.0f};
    auto* b = t->AddComponent<Button>();
    b->targetGraphic = img;
    auto* mb = t->AddComponent<ModeButton>();
    mb->ModesManager = modes;
    mb->isMainModeButton = true;
    mb->MainMode = d.mode;
    b->onClick.AddPersistentListener(mb, [](ModeButton& m) { m.OnPressButton(); });
    modes->MainModeButtons.push_back(img);
  }
  parts.modes = modes;
  parts.painter = ModesPanels::BuildPainter(s, canvasGo->transform(), links, {tabs, screen});
  // The button outlives this function, so its handler keeps its own copy. It is taken after the
  // painter is built; an earlier copy would hold no panel or manager to open.
  Parts copy = parts;
  TextButton(s, "StartPaintingButton", card->transform(), "Start painting", "UI/ButtonPink", {0.5f, 0}, {0, 90},
             {520, 130}, [copy] { OpenPainter(copy); });
  parts.camera->CameraModePanel->SetActive(false);
  paint->SetActive(false);
  return parts;
}

}  // namespace gx::ModesScene
