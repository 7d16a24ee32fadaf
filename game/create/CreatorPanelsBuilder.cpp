/*
 * Builds the creation mode's panels as object trees under a given root and hands their roots to
 * the scene controller, which keeps them in its fields. BuildCreatorPanel makes the creator strip
 * with its stage panels, then the help and save panels beside it; BuildColorWheel makes the
 * wheel's dialog. Buttons are wired here but the work is done elsewhere: creation steps go to the
 * current SlimeCreator, saving and the wheel's closing to the GameManager. The stage panels start
 * switched off, so other code has to show them.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/create/ColorPicker.h"
#include "game/create/CreatePanelUI.h"
#include "game/create/CreatorPanels.h"
#include "game/create/CycleThroughColors.h"
#include "game/create/SlimeCreator.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "game/ui/Kit.h"
#include "game/ui/TextField.h"

namespace gx::CreatorPanels {

namespace {

// Bright, toy-like swatches; the last row leans pastel.
constexpr uint32_t kSwatches[] = {0xff4f7b, 0xff9f1c, 0xffe14d, 0x7bd84f, 0x2ec4b6, 0x3a86ff,
                                  0x8f5bff, 0xff70d9, 0xffb3c6, 0xb8f2e6, 0xcdb4ff, 0x5c4033};

// Takes 0xRRGGBB and returns an opaque colour: 0xff9f1c has the bytes 255, 159 and 28, giving
// about (1, 0.62, 0.11).
Color FromHex(uint32_t h) {
  return Color(static_cast<float>((h >> 16) & 255) / 255.0f, static_cast<float>((h >> 8) & 255) / 255.0f,
               static_cast<float>(h & 255) / 255.0f, 1);
}

// Looked up at each press, not while building, so the panels can be built before a creator exists.
// Callers must check for null.
SlimeCreator* Creator() { return SlimeCreator::Instance; }

// The colour stage's panel: a swatch passes its colour to the creator, and the button below the
// grid skips the stage. It is built switched off.
void BuildColorChoice(GameObject* creator) {
  GameObject* p =
      ui::PanelFrame(creator, "CreateColorPanel",
                     {.rect = {.anchor = {0.5f, 0}, .pos = {0, 470}, .size = {1020, 760}, .pivot = {0.5f, 0}}});
  ui::Label(p, "ColorTitle",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -60}, .size = {900, 90}}, .text = "Pick a colour", .size = 54});
  GameObject* grid =
      ui::Node(p, "Swatches", {.anchor = {0.5f, 1}, .pos = {0, -140}, .size = {960, 440}, .pivot = {0.5f, 1}});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  // Six a row at the touch size.
  const float cell = ui::theme().minTouch;
  // Six cells and five gaps of 12 have to fit the grid's width of 960, which leaves room for cells
  // of up to (960 - 60) / 6 = 150.
  layout->cellSize = {cell, cell};
  layout->spacing = {12, 22};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 6;
  // The index goes into the object name, so the twelve swatches are Swatch0 to Swatch11 and fill
  // two rows.
  for (size_t i = 0; i < std::size(kSwatches); ++i) {
    auto* b = ui::IconButton(grid, "Swatch" + std::to_string(i),
                             {.rect = {.size = {cell, cell}}, .icon = "Disc", .plainIcon = true});
    // The picture may sit on the button itself or on a child, so both are tried; without one the
    // swatch still works but is not tinted.
    Image* img = b->gameObject()->GetComponent<Image>();
    if (!img) img = b->gameObject()->GetComponentInChildren<Image>();
    const Color c = FromHex(kSwatches[i]);
    if (img) img->color = c;
    // Reads the picture's colour at press time, so a swatch tinted again later hands over the
    // colour it shows. The table's colour is the fallback when there is no picture.
    b->onClick.AddPersistentListener([img, c] {
      if (SlimeCreator* s = Creator()) s->OnCreateColor(img ? img->color : c);
    });
  }
  auto* skip = ui::Button(p, "SkipColorButton",
                          {.rect = {.anchor = {0.5f, 0}, .pos = {0, 100}, .size = {420, 0}},
                           .text = "Keep it clear",
                           .tone = ui::Tone::Plain,
                           .textSize = 44});
  skip->onClick.AddPersistentListener([] {
    if (SlimeCreator* s = Creator()) s->OnCreateColorSkip();
  });
  p->SetActive(false);
}

}  // namespace

// Creates everything once and stores the roots in gm. The help and save panels hang from the root,
// not from the creator, so they can be shown while the creator is off.
void BuildCreatorPanel(GameObject* root, GameManager& gm) {
  // The creator is a strip along the bottom over the bowl, not a dialog: the slime stays in view.
  GameObject* creator = ui::FillNode(root, "SlimeCreatorPanel");
  creator->AddComponent<CanvasGroup>();
  creator->AddComponent<CreatePanelUI>();
  GameObject* strip =
      ui::PanelFrame(creator, "CreatorStrip",
                     {.rect = {.anchor = {0.5f, 0}, .pos = {0, 30}, .size = {1020, 420}, .pivot = {0.5f, 0}},
                      .title = "Make a slime"});
  auto* close = ui::CloseButton(strip, "SlimeCreatorPanel");
  // Closing goes through the creator as a cancel instead of just hiding the panel, so that the
  // running creation hears of it.
  close->onClick.AddPersistentListener([] {
    if (SlimeCreator* s = Creator()) s->OnCreateCancel();
  });
  // How far the stirring has come: a bar to watch, not a control.
  gm.MixerSlider =
      ui::ProgressBar(strip, "MixerSlider", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 110}, .size = {820, 56}}});

  // The stirring hint with one title per stage.
  GameObject* stir = ui::Node(strip, "StirSlimePanel", {.anchor = {0.5f, 0}, .pos = {0, 230}, .size = {900, 100}});
  GameObject* titles = ui::FillNode(stir, "Titles");
  const std::pair<const char*, const char*> texts[] = {{"TextProto", "Stir the base in!"},
                                                       {"TextColor", "Stir the colour in!"},
                                                       {"TextChildren", "Stir while the sparkles drop!"}};
  // Each title is switched off on its own, and so is the panel around them: a hint is visible only
  // when both the panel and its title are on.
  for (auto [name, text] : texts) {
    GameObject* label = ui::Label(titles, name, {.text = text, .size = 52, .stretch = true})->gameObject();
    // A slow glow between ink and pink draws the eye to the hint without blinking.
    auto* glow = label->AddComponent<CycleThroughColors>();
    glow->startColor = Color(0.27f, 0.2f, 0.42f, 1);
    glow->endColor = Color(1, 0.31f, 0.55f, 1);
    glow->repeatable = true;
    glow->speed = 1.4f;
    label->SetActive(false);
  }
  stir->SetActive(false);

  // Both calls take the creator as parent, so what they build is hidden and shown along with it.
  BuildUnlockLists(creator, gm);
  BuildColorChoice(creator);

  // Shares its place with the colour panel. The strip's bottom edge is at 30 and it is 420 high,
  // so its top is at 450; starting at 470 leaves a gap of 20.
  GameObject* done =
      ui::PanelFrame(creator, "CreateDonePanel",
                     {.rect = {.anchor = {0.5f, 0}, .pos = {0, 470}, .size = {860, 380}, .pivot = {0.5f, 0}}});
  ui::Label(
      done, "DoneTitle",
      {.rect = {.anchor = {0.5f, 1}, .pos = {0, -70}, .size = {760, 90}}, .text = "Your slime is ready!", .size = 56});
  auto* keep = ui::Button(done, "CreateDoneButton",
                          {.rect = {.anchor = {0.5f, 0}, .pos = {0, 110}, .size = {460, 150}}, .text = "Keep it!"});
  keep->onClick.AddPersistentListener([] {
    if (SlimeCreator* s = Creator()) s->OnCreateDone();
  });
  done->SetActive(false);

  // Switched off only after its children are in place; gm keeps the object and can switch it on
  // later.
  creator->SetActive(false);
  gm.SlimeCreatorPanel = creator;

  // A hint card above the bowl: the finger picture and one short line, big enough to read at a glance.
  ui::PanelShell help =
      ui::Panel(root, "CreateHelpPanel",
                {.rect = {.anchor = {0.5f, 1}, .pos = {0, -330}, .size = {900, 210}}, .uiBox = false, .dim = false});
  ui::Picture(help.frame, "HelpHand",
              {.rect = {.anchor = {0, 0.5f}, .pos = {120, 0}, .size = {130, 130}}, .sprite = "HelpHand"});
  ui::Label(help.frame, "HelpText",
            {.rect = {.anchor = {0, 0.5f}, .pos = {450, 0}, .size = {480, 150}},
             .text = "Keep a finger on the slime to stir",
             .size = 48});
  // The handler holds a Ref and tests it before use, instead of relying on a bare pointer to the
  // panel.
  Ref<GameObject> helpRoot = help.root;
  help.close->onClick.AddPersistentListener([helpRoot] {
    if (helpRoot) helpRoot->SetActive(false);
  });
  gm.CreateHelpPanel = help.root;

  // The developers' save of the current slime into the packaged data (works with the developer tools).
  ui::PanelShell save =
      ui::Panel(root, "SavePanel", {.rect = {.size = {860, 700}}, .title = "Developer save", .uiBox = false});
  Ref<GameObject> saveRoot = save.root;
  save.close->onClick.AddPersistentListener([saveRoot] {
    if (saveRoot) saveRoot->SetActive(false);
  });
  ui::Label(save.frame, "SaveHint",
            {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, 110}, .size = {760, 120}},
             .text = "Into the packaged slimes\nand the catalogue, as:",
             .size = 36});
  // The name field shows the current slime's name each time the panel opens.
  auto* nameButton = ui::Button(save.frame, "SlimeNameField",
                                {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, -40}, .size = {680, 126}},
                                 .text = " ",
                                 .tone = ui::Tone::Plain,
                                 .textSize = 44});
  // The name field is a button with a TextField added to it: a press focuses the field, which
  // writes into the button's caption.
  auto* field = nameButton->gameObject()->AddComponent<TextField>();
  // Found by object name, so renaming the caption object would leave the label null.
  field->label = Utilities::FindRootedComponent<Text>(nameButton->gameObject(), "Caption");
  const Ref<GameManager> g(&gm);
  // Gives an empty name when the controller or its slime is gone.
  field->fill = [g] { return g && g->slimePhysics ? g->slimePhysics->slimeName : std::string(); };
  // The name reaches the controller twice: here when editing ends, and again with the Save press
  // below.
  field->onEndEdit = [g](const std::string& name) {
    if (g) g->OnSaveNameCommitted(name);
  };
  nameButton->onClick.AddPersistentListener(field, [](TextField& f) { f.Focus(); });
  auto* saveButton = ui::Button(
      save.frame, "SaveSlimeButton",
      {.rect = {.anchor = {0.5f, 0}, .pos = {0, 100}, .size = {440, 150}}, .text = "Save", .tone = ui::Tone::Green});
  const Ref<TextField> fieldRef(field);
  // Passes the text as it is in the field at the press, or an empty string if the field no longer
  // exists.
  saveButton->onClick.AddPersistentListener(
      &gm, [fieldRef](GameManager& owner) { owner.OnSavePanelSave(fieldRef ? fieldRef->text : std::string()); });
  gm.SavePanel = save.root;
}

// The wheel's dialog: a frame, a hint and the ColorPicker that draws and reads the wheel.
void BuildColorWheel(GameObject* root, GameManager& gm) {
  // The frame sits around the wheel's square, which is drawn over it in the immediate pass: centred
  // across, its centre at two thirds of the screen height.
  ui::PanelShell p =
      ui::Panel(root, "ColorWheel", {.rect = {.pos = {0, -250}, .size = {900, 1030}}, .title = "Pick a colour"});
  // Closes through the controller, unlike the help and save panels, which switch off their own
  // root.
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelColorWheel(false); });
  ui::Label(p.frame, "WheelHint",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -215}, .size = {800, 70}},
             .text = "Hold a finger on the wheel",
             .size = 40});
  // The picker reaches the slime through gm; without this link it would still draw the wheel, but
  // a press would colour nothing.
  p.frame->AddComponent<ColorPicker>()->gm = &gm;
  gm.ColorWheel = p.root;
}

}  // namespace gx::CreatorPanels
