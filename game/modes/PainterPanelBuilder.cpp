// The painter panel: Clear and Done along the top, the brush shapes under them, the colour bar
// along the bottom with the close and brush-box buttons; the done panel with the picture, share
// and gallery; the brush box's opacity and size sliders; and the painting tool set in the scene
// (one finger brush that paints and slowly fades).
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Texture.h"
#include "engine/paint/DecalBrush.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/modes/GetSlimePaintManager.h"
#include "game/modes/ModesPanels.h"
#include "game/modes/ModesStyle.h"
#include "game/modes/PaintColours.h"
#include "game/modes/PainterTools.h"
#include "game/modes/SlimePaintGameManager.h"
#include "game/shell/ClipControl.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellHooks.h"
#include "game/sim/SlimePhysics.h"
#include "game/ui/Kit.h"
#include "game/ui/PanelMotion.h"

namespace gx::ModesPanels {
namespace {

constexpr float kBrushRadius = 0.35f;  // world units: the sheet is 10 across
constexpr float kMinRadius = 0.12f, kMaxRadius = 1.1f;
constexpr float kColourBarY = 180;  // above the wallet's bottom bar

// The colour bar slides up from below into its place and brightens as it comes (its second layer).
std::shared_ptr<const AnimatorController> ColourBarController() {
  auto slide =
      AnimationClip::Make("SlimeColourBar", 0.35f)
          .Anchored("", {{0, {0, kColourBarY - 320}}, {0.28f, {0, kColourBarY + 22}}, {0.35f, {0, kColourBarY}}})
          .Share();
  auto glow = AnimationClip::Make("SlimeColourBar", 0.35f).GroupAlpha("", {{0, 0.2f}, {0.3f, 1}}).Share();
  auto c = std::make_shared<AnimatorController>();
  c->name = "ColourBar";
  c->Layer("Base Layer").State("SlimeColourBar", slide);
  c->Layer("Glow").State("SlimeColourBar", glow);
  return c;
}

void BuildBrushBar(GameObject* bar, SlimePaintGameManager* pm) {
  Scene& s = *bar->scene();
  for (int i = 0; i < PaintColours::kBrushCount; ++i) {
    const float x = (static_cast<float>(i) - (PaintColours::kBrushCount - 1) / 2.0f) * 165;
    GameObject* b = ModesStyle::Box(s, "Brush" + std::to_string(i), bar->transform(), {0.5f, 0.5f}, {x, 0}, {140, 140});
    Image* bg = ModesStyle::Picture(b, "UI/ButtonPink");
    GameObject* icon = ModesStyle::Box(s, "Icon", b->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectOf(icon)->anchorMin = {0.18f, 0.18f};
    RectOf(icon)->anchorMax = {0.82f, 0.82f};
    ModesStyle::Picture(icon, "Brushes/Brush" + std::to_string(i), {1, 1, 1, 1}, false);
    auto* button = b->AddComponent<Button>();
    button->targetGraphic = bg;
    button->onClick.AddPersistentListener(pm, [i](SlimePaintGameManager& m) { m.SetBrushShape(i); });
    pm->BrushRects.push_back(RectOf(b));
    pm->BrushTextures.push_back(Assets::Load<Texture2D>("Brushes/Brush" + std::to_string(i)));
  }
}

// The colours in two rows across the bar, all in sight on any phone. The rings keep their sizes
// (180, the selected one 250) in a row scaled to fit seven across; a selected ring's halo stays
// inside the bar.
constexpr int kColoursPerRow = 7;
constexpr float kSwatchStep = 200, kSwatchScale = 0.7f;
constexpr float kColourBarHeight = 2 * kSwatchStep * kSwatchScale + 60;

void BuildColourRow(GameObject* bar, SlimePaintGameManager* pm) {
  Scene& s = *bar->scene();
  const int n = static_cast<int>(PaintColours::kColours.size());
  const int rows = (n + kColoursPerRow - 1) / kColoursPerRow;
  GameObject* swatches = ModesStyle::Box(s, "Swatches", bar->transform(), {0.5f, 0.5f}, {0, 0},
                                         {kColoursPerRow * kSwatchStep, rows * kSwatchStep});
  swatches->transform()->localScale = {kSwatchScale, kSwatchScale, 1};
  for (int i = 0; i < n; ++i) {
    const auto& c = PaintColours::kColours[static_cast<size_t>(i)];
    const int row = i / kColoursPerRow, col = i % kColoursPerRow;
    const Vector2 at = {(static_cast<float>(col) - (kColoursPerRow - 1) / 2.0f) * kSwatchStep,
                        ((rows - 1) / 2.0f - static_cast<float>(row)) * kSwatchStep};
    GameObject* ring = ModesStyle::Box(s, std::string("Ring") + c.name, swatches->transform(), {0.5f, 0.5f}, at,
                                       {SlimePaintGameManager::kRingSize, SlimePaintGameManager::kRingSize});
    ModesStyle::Picture(ring, "Brushes/Brush1", {0.78f, 0.7f, 0.93f, 1}, false);  // lilac: seen on the white bar
    GameObject* swatch = ModesStyle::Box(s, c.name, ring->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    Image* img = ModesStyle::Picture(swatch, "Brushes/Brush1", c.color);
    auto* button = swatch->AddComponent<Button>();
    button->targetGraphic = img;
    RectTransform* ringRect = RectOf(ring);
    const Color colour = c.color;
    button->onClick.AddPersistentListener(pm, [colour, ringRect](SlimePaintGameManager& m) {
      m.SetBrushColor(colour);
      m.EnlargeSelectedColorButtonRing(ringRect);
    });
    pm->AllColorButtonRings.push_back(ringRect);
    pm->ColorButtonColors.push_back(colour);
  }
}

// Either way out of the painter ends on the play screen with its buttons, as the picture would.
void LeavePainter(GameManager& g, const Ref<SlimePaintGameManager>& pm) {
  g.CloseSlimePainterPanel();
  if (SlimePaintGameManager* m = pm.get()) m->ToggleGeneralUIElements(true);
}

// The finished picture in a card that spans the screen's height above the wallet bar, whatever the
// phone's shape: the picture keeps the screen's proportions (the bowl stays round), with Share,
// Save and "Paint again" inside the card under it.
void BuildDonePanel(GameObject* done, SlimePaintGameManager* pm, GameManager& gm) {
  ui::Picture(done, "Dim", {.color = {0.16f, 0.09f, 0.22f, 0.82f}, .touchable = true, .preserveAspect = false});
  RectOf(done->transform()->Find("Dim")->gameObject())->Stretch();
  GameObject* card = ui::PanelFrame(done, "PictureCard", {.rect = {.size = {900, 0}}, .title = "Your slime!"});
  RectTransform* cardRect = RectOf(card);
  cardRect->anchorMin = {0.5f, 0};
  cardRect->anchorMax = {0.5f, 1};
  cardRect->SetOffsetMin({-450, 250});  // clear of the wallet bar
  cardRect->SetOffsetMax({450, -70});
  GameObject* frame = ui::Node(card, "ScreenshotFrame", {});
  RectOf(frame)->Stretch(60, 430, 60, 170);
  pm->Screenshot = ui::Picture(frame, "Screenshot", {.preserveAspect = true});
  pm->Screenshot->type = Image::Type::Simple;  // fitted whole into the frame at its own proportions
  RectOf(pm->Screenshot->gameObject())->Stretch();
  auto* share = ui::Button(
      card, "ShareButton",
      {.rect = {.anchor = {0.5f, 0}, .pos = {-200, 290}, .size = {360, 140}}, .text = "Share", .tone = ui::Tone::Blue});
  share->onClick.AddPersistentListener(pm, [](SlimePaintGameManager& m) { m.ShareImage(); });
  auto* save = ui::Button(
      card, "GalleryButton",
      {.rect = {.anchor = {0.5f, 0}, .pos = {200, 290}, .size = {360, 140}}, .text = "Save", .tone = ui::Tone::Green});
  save->onClick.AddPersistentListener(pm, [](SlimePaintGameManager& m) { m.SaveToGallery(); });
  auto* again = ui::Button(card, "PaintAgainButton",
                           {.rect = {.anchor = {0.5f, 0}, .pos = {0, 120}, .size = {760, 140}},
                            .text = "Paint again",
                            .tone = ui::Tone::Pink});
  again->onClick.AddPersistentListener(pm, [](SlimePaintGameManager& m) { m.ResetState(); });
  auto* close = ui::CloseButton(card, "DonePanel");
  close->onClick.AddPersistentListener(
      &gm, [pmRef = Ref<SlimePaintGameManager>(pm)](GameManager& g) { LeavePainter(g, pmRef); });
}

// The one finger brush under the tool set; it paints and, slowly, fades.
GameObject* BuildTools(Scene& s, SlimePaintGameManager* pm) {
  GameObject* tools = s.CreateGameObject("PainterSystem");
  tools->AddComponent<PainterToolSet>();
  GameObject* tool = s.CreateGameObject("FingerBrush", tools->transform());
  auto* brush = tool->AddComponent<DecalBrush>();
  brush->radius = kBrushRadius;
  brush->opacity = 1;
  brush->color = PaintColours::kColours[0].color;
  brush->spacing = 0.15f;
  tool->AddComponent<GetSlimePaintManager>()->SlimePaintManager = pm;
  tool->AddComponent<SlimeDragPainter>();
  tool->AddComponent<SlimeFade>()->speed = 0.1f;  // the paint stays a good while before it softens away
  tools->SetActive(false);
  pm->Brushes = {brush};
  return tools;
}

}  // namespace

ModesLinks LinksOf(GameManager& gm) {
  ModesLinks l;
  l.headerBarGroup = gm.CoinGemTopInfoHeaderBar;
  if (CanvasGroup* g = gm.CoinGemTopInfoHeaderBar.get()) l.CoinGemTopInfoHeaderBar = g->gameObject();
  l.DirectionalLight = gm.DirectionalLight;
  l.AudioSrc = gm.AudioSrc;
  l.HideBanner = [] {
    if (auto& hide = ShellHooks::calls().HideBanner) hide();
  };
  Ref<GameManager> ref(&gm);
  l.ShowMessage = [ref](const std::string& m) {
    if (GameManager* g = ref.get()) g->ShowMessage(m);
  };
  l.CloseSlimeSelectorPanel_NoAnim = [ref] {
    if (GameManager* g = ref.get()) g->CloseSlimeSelectorPanel_NoAnim();
  };
  // Read when asked: the slime is made after the panels.
  l.Slime = [ref]() -> SlimePhysics* { return ref ? ref->slimePhysics.get() : nullptr; };
  return l;
}

void BuildPainterPanel(GameObject* root, GameManager& gm) {
  Scene& s = *root->scene();
  // The painter's controls sit in its first child, which carries the panel's animator.
  GameObject* panel = ui::FillNode(root, "SlimePainterPanel");
  panel->tag = "UIBox";
  GameObject* controls = ui::FillNode(panel, "PainterControls");
  auto* pm = panel->AddComponent<SlimePaintGameManager>();
  pm->GM = LinksOf(gm);
  pm->BrushNotSelectedColor = {1, 1, 1, 0.5f};
  pm->BrushSelectedColor = {1, 1, 1, 1};
  pm->ScreenshotSound = Assets::Load<AudioClip>("Audio/Pop");
  pm->WinSound = Assets::Load<AudioClip>("Audio/Drip");
  pm->PainterSystem = BuildTools(s, pm);

  // Under the wallet header, which stays while painting.
  GameObject* actions = ui::Node(controls, "PaintActions",
                                 {.anchor = {0.5f, 1}, .pos = {0, -200}, .size = {1080, 140}, .pivot = {0.5f, 1}});
  auto* clear = ui::Button(
      actions, "PaintResetButton",
      {.rect = {.anchor = {0, 0.5f}, .pos = {190, 0}, .size = {300, 120}}, .text = "Clear", .tone = ui::Tone::Blue});
  clear->onClick.AddPersistentListener(pm, [](SlimePaintGameManager& m) { m.ResetState(); });
  auto* done = ui::Button(
      actions, "PaintDoneButton",
      {.rect = {.anchor = {1, 0.5f}, .pos = {-190, 0}, .size = {300, 120}}, .text = "Done", .tone = ui::Tone::Green});
  done->onClick.AddPersistentListener(pm, [](SlimePaintGameManager& m) { m.DonePainting(); });
  // The close and brush-box controls sit in the corners above the actions (the play screen's
  // corner buttons step aside while painting), so the colour bar holds only colours.
  auto* close = ui::IconButton(
      actions, "SlimePainterPanelClose",
      {.rect = {.anchor = {1, 1}, .pos = {-110, 90}, .size = {140, 140}}, .icon = "IconClose", .tone = ui::Tone::Pink});
  close->onClick.AddPersistentListener(
      &gm, [pmRef = Ref<SlimePaintGameManager>(pm)](GameManager& g) { LeavePainter(g, pmRef); });
  auto* brushBox = ui::IconButton(actions, "OpenBrushBoxButton",
                                  {.rect = {.anchor = {0, 1}, .pos = {110, 90}, .size = {140, 140}},
                                   .icon = "IconSliders",
                                   .tone = ui::Tone::Blue});
  brushBox->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelBrushPropertiesBox(true); });
  // A clip of the painting as it happens, between Clear and Done.
  if (auto* clip = gm.gameObject()->GetComponent<ClipControl>())
    clip->AddControl(actions, "PaintRecordClipButton", {.size = {130, 130}});
  GameObject* brushBar = ui::PanelFrame(
      controls, "BrushBar", {.rect = {.anchor = {0.5f, 1}, .pos = {0, -370}, .size = {1040, 200}, .pivot = {0.5f, 1}}});
  BuildBrushBar(brushBar, pm);

  GameObject* bar = ui::PanelFrame(
      controls, "ColourBar",
      {.rect = {.anchor = {0.5f, 0}, .pos = {0, kColourBarY}, .size = {1040, kColourBarHeight}, .pivot = {0.5f, 0}}});
  bar->AddComponent<CanvasGroup>();
  bar->AddComponent<Animator>()->controller = ColourBarController();
  BuildColourRow(bar, pm);
  ui::AddMotion(controls, ui::PopController("ColourBar"));
  pm->PainterUIElements = {actions, brushBar, bar};

  GameObject* donePanel = ui::FillNode(panel, "DonePanel");
  BuildDonePanel(donePanel, pm, gm);
  donePanel->SetActive(false);
  pm->DonePanel = donePanel;
  // The game's own interface steps aside while painting.
  pm->GeneralGameUIElements = gm.TopLeftUIButtonsGeneral;
  panel->SetActive(false);
  gm.SlimePainterPanel = panel;
  gm.SLPaintManager = pm;
  Ref<SlimePaintGameManager> ref(pm);
  gm.PainterReset = [ref] {
    if (SlimePaintGameManager* m = ref.get()) m->ResetState();
  };
  gm.PainterStop = [ref] {
    if (SlimePaintGameManager* m = ref.get()) m->StopPainting();
  };
}

void BuildBrushBox(GameObject* root, GameManager& gm) {
  ui::PanelShell p =
      ui::Panel(root, "PaintingBrushLiveChangeBox", {.rect = {.size = {900, 700}}, .title = "Brush", .uiBox = false});
  p.close->onClick.AddPersistentListener(&gm, [](GameManager& g) { g.PanelBrushPropertiesBox(false); });
  auto* pm = dynamic_cast<SlimePaintGameManager*>(gm.SLPaintManager.get());
  ui::Label(p.frame, "OpacityLabel", {.rect = {.pos = {0, 110}, .size = {700, 70}}, .text = "Opacity"});
  Slider* opacity = ui::Slider(p.frame, "SliderOpacity",
                               {.rect = {.pos = {0, 40}, .size = {700, 0}}, .min = 0.15f, .max = 1, .value = 1});
  ui::Label(p.frame, "SizeLabel", {.rect = {.pos = {0, -80}, .size = {700, 70}}, .text = "Size"});
  Slider* size = ui::Slider(
      p.frame, "BrushSizeSlider",
      {.rect = {.pos = {0, -150}, .size = {700, 0}}, .min = kMinRadius, .max = kMaxRadius, .value = kBrushRadius});
  if (pm) {
    pm->SliderOpacity = opacity;
    pm->SliderRadius = size;
  }
  gm.PaintingBrushLiveChangeBox = p.root;
}

}  // namespace gx::ModesPanels
