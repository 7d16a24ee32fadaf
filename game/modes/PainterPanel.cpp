// The painter panel: brush shapes along the top, opacity and size sliders, the colour bar along the
// bottom, reset and done; the done panel with the picture, share and gallery; and the painting tool
// set in the scene (one finger brush that paints and slowly fades).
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
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/modes/GetSlimePaintManager.h"
#include "game/modes/ModesPanels.h"
#include "game/modes/ModesStyle.h"
#include "game/modes/PaintColours.h"
#include "game/modes/PainterTools.h"
#include "game/modes/SlimePaintGameManager.h"

namespace gx::ModesPanels {
namespace {

using namespace ModesStyle;

constexpr float kBrushRadius = 0.35f;  // world units: the sheet is 10 across
// The sliders' size range; the starting radius 0.35 must stay inside it.
constexpr float kMinRadius = 0.12f, kMaxRadius = 1.1f;

// Shared by the bar's placement in BuildPainter and the last key of its slide. If the two
// differed, the bar would rest in another place once animated.
constexpr float kColourBarY = 190;

// The colour bar slides up from below into its place and brightens as it comes (its second layer).
std::shared_ptr<const AnimatorController> ColourBarController() {
  // With 190 as the resting height the bar starts at -130, overshoots to 212 at 0.28 s and settles
  // at 190 at 0.35 s.
  auto slide = AnimationClip::Make("SlimeColourBar", 0.35f)
                   .Anchored("", {{0, {0, kColourBarY - 320}}, {0.28f, {0, kColourBarY + 22}}, {0.35f, {0, kColourBarY}}})
                   .Share();
  // Fades the whole bar from 0.2 to full at 0.3 s through its CanvasGroup. It has a layer of its
  // own so that it runs alongside the slide.
  auto glow = AnimationClip::Make("SlimeColourBar", 0.35f).GroupAlpha("", {{0, 0.2f}, {0.3f, 1}}).Share();
  auto c = std::make_shared<AnimatorController>();
  c->name = "ColourBar";
  c->Layer("Base Layer").State("SlimeColourBar", slide);
  c->Layer("Glow").State("SlimeColourBar", glow);
  return c;
}

// `pos` is the middle of the row, not of the track. With centred pivots the caption covers -430 to
// -230 from it and the track -210 to 350, which leaves a gap of 20.
Slider* MakeSlider(Scene& s, Transform* parent, const std::string& name, const std::string& caption, Vector2 pos,
                   float min, float max) {
  Label(s, parent, caption, 34, {0.5f, 0.5f}, {pos.x - 330, pos.y}, {200, 60});
  GameObject* sl = Box(s, name, parent, {0.5f, 0.5f}, {pos.x + 70, pos.y}, {560, 22});
  Picture(sl, "UI/Panel", {0.86f, 0.8f, 0.93f, 1});
  GameObject* area = NewUIObject(s, "FillArea", sl->transform());
  RectOf(area)->Stretch();
  GameObject* fill = NewUIObject(s, "Fill", area->transform());
  RectOf(fill)->Stretch();
  Picture(fill, "UI/Panel", {0.98f, 0.52f, 0.74f, 1}, false);
  GameObject* handleArea = NewUIObject(s, "HandleArea", sl->transform());
  // The inset keeps the handle's centre 28 from either end of the track; being 64 wide, it sticks
  // out by only 4.
  RectOf(handleArea)->Stretch(28, 0, 28, 0);
  GameObject* handle = Box(s, "Handle", handleArea->transform(), {0, 0.5f}, {0, 0}, {64, 64});
  Image* hi = Picture(handle, "Brushes/Brush1", {1, 1, 1, 1});
  GameObject* dot = Box(s, "Dot", handle->transform(), {0.5f, 0.5f}, {0, 0}, {36, 36});
  Picture(dot, "Brushes/Brush1", {0.98f, 0.42f, 0.68f, 1}, false);
  auto* slider = sl->AddComponent<Slider>();
  slider->fillRect = RectOf(fill);
  slider->handleRect = RectOf(handle);
  slider->targetGraphic = hi;
  slider->minValue = min;
  slider->maxValue = max;
  return slider;
}

// Appends one entry per brush to both BrushRects and BrushTextures, so the index passed to
// SetBrushShape fits both lists. This relies on the lists being empty at the start.
void BuildBrushBar(Scene& s, GameObject* bar, SlimePaintGameManager* pm) {
  Picture(bar, "UI/Panel", kPanel);
  for (int i = 0; i < PaintColours::kBrushCount; ++i) {
    // Centres the row: six brushes run from -2.5 * 165 = -412.5 to 412.5, and with 140 wide
    // buttons the outer edges reach 482.5, inside the bar's half width of 520.
    const float x = (i - (PaintColours::kBrushCount - 1) / 2.0f) * 165;
    GameObject* b = Box(s, "Brush" + std::to_string(i), bar->transform(), {0.5f, 0.5f}, {x, 0}, {140, 140});
    Image* bg = Picture(b, "UI/ButtonPink");
    // The zero size lets the anchors below decide alone: 64% of the 140 button, about 90 across.
    GameObject* icon = Box(s, "Icon", b->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectOf(icon)->anchorMin = {0.18f, 0.18f};
    RectOf(icon)->anchorMax = {0.82f, 0.82f};
    Picture(icon, "Brushes/Brush" + std::to_string(i), {1, 1, 1, 1}, false);
    auto* button = b->AddComponent<Button>();
    button->targetGraphic = bg;
    // The index is captured by value, since the loop is long over when the button is pressed.
    button->onClick.AddPersistentListener(pm, [i](SlimePaintGameManager& m) { m.SetBrushShape(i); });
    pm->BrushRects.push_back(RectOf(b));
    pm->BrushTextures.push_back(Assets::Load<Texture2D>("Brushes/Brush" + std::to_string(i)));
  }
}

void BuildColourBar(Scene& s, GameObject* bar, SlimePaintGameManager* pm) {
  Picture(bar, "UI/Panel", kPanel);
  // The "Glow" layer animates this group's alpha.
  bar->AddComponent<CanvasGroup>();
  bar->AddComponent<Animator>()->controller = ColourBarController();
  GameObject* view = NewUIObject(s, "Viewport", bar->transform());
  RectOf(view)->Stretch(24, 0, 24, 0);
  // Cuts off the swatches that scroll past the viewport's edges.
  view->AddComponent<RectMask2D>();
  const int n = static_cast<int>(PaintColours::kColours.size());
  constexpr float kStep = 200;
  // Fourteen colours need 14 * 200 + 40 = 2840, far more than the 1012 left of the bar's 1060, so
  // the row has to scroll.
  GameObject* content = Box(s, "Content", view->transform(), {0, 0.5f}, {0, 0}, {n * kStep + 40, 260});
  // Pivoted on its left edge, so that position 0 shows the row from its first colour.
  RectOf(content)->pivot = {0, 0.5f};
  auto* scroll = bar->AddComponent<ScrollRect>();
  scroll->content = RectOf(content);
  scroll->horizontal = true;
  scroll->vertical = false;
  for (int i = 0; i < n; ++i) {
    const auto& c = PaintColours::kColours[static_cast<size_t>(i)];
    // Centres run from 120 to 120 + 13 * 200 = 2720, which leaves the same 120 at both ends of the
    // content.
    GameObject* ring = Box(s, std::string("Ring") + c.name, content->transform(), {0, 0.5f}, {120 + i * kStep, 0},
                           {SlimePaintGameManager::kRingSize, SlimePaintGameManager::kRingSize});
    Picture(ring, "Brushes/Brush1", {1, 1, 1, 0.95f}, false);
    // The swatch must stay the ring's first child and carry the colour's name: PaintState reads
    // the selected colour's name from child 0.
    GameObject* swatch = Box(s, c.name, ring->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    Image* img = Picture(swatch, "Brushes/Brush1", c.color);
    auto* button = swatch->AddComponent<Button>();
    button->targetGraphic = img;
    RectTransform* ringRect = RectOf(ring);
    const Color colour = c.color;
    // One press changes both the brush and the ring, which keeps the enlarged ring on the colour
    // in use.
    button->onClick.AddPersistentListener(pm, [colour, ringRect](SlimePaintGameManager& m) {
      m.SetBrushColor(colour);
      m.EnlargeSelectedColorButtonRing(ringRect);
    });
    pm->AllColorButtonRings.push_back(ringRect);
  }
}

void BuildDonePanel(Scene& s, GameObject* done, SlimePaintGameManager* pm) {
  RectOf(done)->Stretch();
  Picture(done, "", {0.16f, 0.09f, 0.22f, 0.82f});
  GameObject* card = Box(s, "PictureCard", done->transform(), {0.5f, 0.5f}, {0, 110}, {760, 1240});
  Picture(card, "UI/Panel", kPanel);
  Label(s, card->transform(), "Your painted slime!", 58, {0.5f, 1}, {0, -80}, {700, 90});
  GameObject* shot = Box(s, "Screenshot", card->transform(), {0.5f, 0.5f}, {0, -10}, {594, 1056 * 0.95f});
  // About 996 high for 560 wide, the proportions of a 1080 by 1920 screen.
  RectOf(shot)->sizeDelta = {560, 560 * 1920.0f / 1080};
  pm->Screenshot = Picture(shot, "", {1, 1, 1, 1}, false);
  // A picture from a screen of another shape is fitted into the rectangle instead of stretched.
  pm->Screenshot->preserveAspect = true;
  // The buttons capture a plain pointer to the manager. That relies on them sitting below the
  // panel object that carries it, so they go when it goes.
  TextButton(s, "ShareButton", done->transform(), "Share", "UI/ButtonBlue", {0.5f, 0}, {-250, 250}, {440, 150},
             [pm] { pm->ShareImage(); });
  TextButton(s, "GalleryButton", done->transform(), "Save", "UI/Button", {0.5f, 0}, {250, 250}, {440, 150},
             [pm] { pm->SaveToGallery(); });
  TextButton(s, "PaintAgainButton", done->transform(), "Paint again", "UI/ButtonPink", {0.5f, 0}, {0, 90},
             {520, 130}, [pm] { pm->ResetState(); });
}

}  // namespace

// Builds the panel under the canvas and the tools in the scene, and returns both panel and manager
// with everything switched off. The manager is added first because the bar builders append to its
// lists.
Painter BuildPainter(Scene& s, Transform* canvas, const ModesLinks& links, std::vector<Ref<GameObject>> general) {
  GameObject* panel = NewUIObject(s, "SlimePainterPanel", canvas);
  RectOf(panel)->Stretch();
  auto* pm = panel->AddComponent<SlimePaintGameManager>();
  pm->GM = links;
  pm->GeneralGameUIElements = std::move(general);
  pm->BrushNotSelectedColor = {1, 1, 1, 0.5f};
  pm->BrushSelectedColor = {1, 1, 1, 1};
  pm->ScreenshotSound = Assets::Load<AudioClip>("Audio/Pop");
  pm->WinSound = Assets::Load<AudioClip>("Audio/Drip");

  // The tool set lives in the scene; its one brush paints where the finger's ray meets the slime.
  GameObject* tools = s.CreateGameObject("PainterSystem");
  tools->AddComponent<PainterToolSet>();
  GameObject* tool = s.CreateGameObject("FingerBrush", tools->transform());
  auto* brush = tool->AddComponent<DecalBrush>();
  brush->radius = kBrushRadius;
  brush->opacity = 1;
  // Painting starts with the first colour of the bar.
  brush->color = PaintColours::kColours[0].color;
  brush->spacing = 0.15f;
  tool->AddComponent<GetSlimePaintManager>()->SlimePaintManager = pm;
  tool->AddComponent<SlimeDragPainter>();
  auto* fade = tool->AddComponent<SlimeFade>();
  fade->speed = 0.02f;  // the paint stays for a long while before it softens away
  // Switched off once its parts are in place, so nothing paints until the tools are turned on.
  tools->SetActive(false);
  pm->PainterSystem = tools;
  pm->Brushes = {brush};

  GameObject* brushBar = Box(s, "BrushBar", panel->transform(), {0.5f, 1}, {0, -250}, {1040, 200});
  BuildBrushBar(s, brushBar, pm);
  // Spans 375 to 565 from the bottom, 40 above the colour bar, which ends at 335.
  GameObject* sliders = Box(s, "SliderBar", panel->transform(), {0.5f, 0}, {0, 470}, {960, 190});
  Picture(sliders, "UI/Panel", kPanel);
  // The range stops at 0.15, so even the lowest setting leaves visible paint.
  pm->SliderOpacity = MakeSlider(s, sliders->transform(), "SliderOpacity", "Opacity", {0, 42}, 0.15f, 1);
  pm->SliderRadius = MakeSlider(s, sliders->transform(), "SliderRadius", "Size", {0, -48}, kMinRadius, kMaxRadius);
  GameObject* colourBar = Box(s, "ColourBar", panel->transform(), {0.5f, 0}, {0, kColourBarY}, {1060, 290});
  BuildColourBar(s, colourBar, pm);
  // Spans 10 to 150 below the top and touches the brush bar, which starts at 150; making either
  // taller makes them overlap.
  GameObject* actions = Box(s, "PaintActions", panel->transform(), {0.5f, 1}, {0, -80}, {1080, 140});
  TextButton(s, "PaintResetButton", actions->transform(), "Clear", "UI/ButtonBlue", {0, 0.5f}, {180, 0}, {300, 120},
             [pm] { pm->ResetState(); });
  TextButton(s, "PaintDoneButton", actions->transform(), "Done", "UI/Button", {1, 0.5f}, {-180, 0}, {300, 120},
             [pm] { pm->DonePainting(); });
  // The four control bars as one group; the done panel is kept separately in DonePanel.
  pm->PainterUIElements = {brushBar, sliders, colourBar, actions};

  GameObject* done = NewUIObject(s, "DonePanel", panel->transform());
  BuildDonePanel(s, done, pm);
  // Off in its own right, so turning the painter panel on shows the controls without the finished
  // picture.
  done->SetActive(false);
  pm->DonePanel = done;
  panel->SetActive(false);
  return {panel, pm};
}

}  // namespace gx::ModesPanels
