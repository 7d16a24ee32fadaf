/*
 * Builds the interface demo and connects its controls. BuildUI creates the canvas, the list and
 * the hidden panel, and stores the controls in UIDemoController's references. The controller
 * attaches listeners in OnEnable and drops them in OnDisable; from then on button clicks open and
 * close the panel, and slider and toggle changes update labels and fills. Closing is spread over
 * time: an animator trigger starts the fade and a routine deactivates the panel afterwards, so
 * opening has to cancel that routine first.
 */
#include "apps/demos/UIDemo.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/Kit.h"

namespace gx {

namespace {
const Color kPink{0.98f, 0.55f, 0.72f, 1};
const Color kGoo{0.55f, 0.85f, 0.45f, 1};
const Color kCream{1.0f, 0.97f, 0.92f, 1};

Image* Panel(GameObject* go, Color c, std::shared_ptr<Sprite> sprite = ui::RoundedSprite()) {
  Image* img = go->AddComponent<Image>();
  img->sprite = std::move(sprite);
  // Sliced drawing keeps the sprite's corners unstretched, so one rounded sprite serves boxes of
  // different sizes.
  img->type = Image::Type::Sliced;
  img->color = c;
  return img;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, TextAnchor align,
            Color c = {}) {
  return ui::Label(parent, name, {.text = text, .size = size, .color = c, .align = align, .stretch = true});
}

// Two states, with one transition from Open to Close on the "Close" trigger and none back;
// OpenPanel returns to Open by playing it directly. The empty paths address the object that
// carries the animator, which is why BuildUI puts the CanvasGroup on that same box. Opening
// overshoots to 1.05 at 0.22 s before settling at 1; closing swells to 1.04 first and starts
// fading at 0.1 s.
std::shared_ptr<AnimatorController> PanelController() {
  auto open = AnimationClip::Make("PanelOpen", 0.35f)
                  .Scale("", {{0, {0.6f, 0.6f, 1}}, {0.22f, {1.05f, 1.05f, 1}}, {0.35f, {1, 1, 1}}})
                  .GroupAlpha("", {{0, 0}, {0.18f, 1}});
  auto close = AnimationClip::Make("PanelClose", 0.3f)
                   .Scale("", {{0, {1, 1, 1}}, {0.08f, {1.04f, 1.04f, 1}}, {0.3f, {0.6f, 0.6f, 1}}})
                   .GroupAlpha("", {{0.1f, 1}, {0.3f, 0}});
  auto c = std::make_shared<AnimatorController>();
  c->Trigger("Close");
  c->Layer().State("Open", open.Share()).State("Close", close.Share()).OnTrigger("Open", "Close", "Close");
  return c;
}
}  // namespace

// References that are not set are skipped, so a partly wired controller works too. The lambdas
// capture this, and OnDisable has to remove them: otherwise enabling again would add a second set
// and each click would act twice.
void UIDemoController::OnEnable() {
  if (openButton) openButton->onClick.AddListener([this] { OpenPanel(); });
  if (closeButton) closeButton->onClick.AddListener([this] { ClosePanel(); });
  if (topButton)
    topButton->onClick.AddListener([this] {
      if (!list) return;
      // Leftover glide is stopped first, or it would carry the list away from the top again. A
      // vertical position of 1 is the top.
      list->StopMovement();
      list->SetNormalizedPosition({0, 1});
    });
  if (slider)
    slider->onValueChanged.AddListener([this](float v) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", v);
      if (valueLabel) valueLabel->text = buf;
      // The value goes to the fills unscaled, so the slider is expected to run from 0 to 1.
      if (radialFill) radialFill->fillAmount = v;
      if (barFill) barFill->fillAmount = v;
    });
  if (toggle)
    toggle->onValueChanged.AddListener([this](bool on) {
      if (statusLabel) statusLabel->text = on ? "Sounds on" : "Sounds off";
    });
}

void UIDemoController::OnDisable() {
  // Clears whole listener lists on these controls, so listeners added by other code go too. The
  // rows' click handlers sit on their own buttons and are not touched.
  for (Button* b : {openButton.get(), closeButton.get(), topButton.get()})
    if (b) b->onClick.RemoveAllListeners();
  if (slider) slider->onValueChanged.RemoveAllListeners();
  if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

void UIDemoController::OpenPanel() {
  // A close may still be waiting. Closed at 0 s and reopened at 0.2 s, the panel would otherwise
  // vanish at 0.35 s when the old routine ends.
  StopRoutine(closeCR_);
  if (!panel) return;
  panel->SetActive(true);
  if (panelAnim) {
    // A trigger left pending would send the fresh Open state straight into Close. Play then
    // restarts the clip from its beginning, even if Open was already the current state.
    panelAnim->ResetTrigger("Close");
    panelAnim->Play("Open", 0, 0);
  }
}

void UIDemoController::ClosePanel() {
  // Closing a panel that is already hidden does nothing. During the fade the panel is still
  // active, so a second call sets the trigger again and restarts the wait.
  if (!panel || !panel->activeSelf()) return;
  if (panelAnim) panelAnim->SetTrigger("Close");
  StopRoutine(closeCR_);
  // The wait is slightly longer than the 0.3 s close clip, so the fade ends before the panel
  // disappears. Keep it at least as long as the clip when changing either.
  closeCR_ = StartRoutine(CloseAfter(0.35f));
}

Routine UIDemoController::CloseAfter(float seconds) {
  co_await WaitForSeconds{seconds};
  // The Close state has no transition that uses the trigger up, so one set by a second ClosePanel
  // would linger until the next opening.
  if (panelAnim) panelAnim->ResetTrigger("Close");
  if (panel) panel->SetActive(false);
}

// Points a cloned controller at the cloned controls instead of the original's. A new Ref member
// needs its line here as well. The routine handle is left out because it belongs to a running
// close, not to the object tree.
void UIDemoController::RemapRefs(CloneMap& map) {
  map(openButton), map(closeButton), map(topButton), map(panel), map(panelAnim), map(slider), map(toggle);
  map(valueLabel), map(statusLabel), map(radialFill), map(barFill), map(list);
}

namespace Demos {

void BuildUI(Scene& scene) {
  GameObject* canvasGo = NewUIObject(scene, "DemoCanvas");
  canvasGo->AddComponent<Canvas>();
  auto* ctl = canvasGo->AddComponent<UIDemoController>();
  // This local name does not get in the way of calls such as ui::Node: name lookup before ::
  // ignores variables and still finds the namespace.
  auto ui = [&](const std::string& name, GameObject* parent) { return NewUIObject(scene, name, parent->transform()); };

  GameObject* bg = ui("Backdrop", canvasGo);
  RectOf(bg)->Stretch();
  bg->AddComponent<Image>()->color = kCream;
  // The backdrop is decoration and must not take part in hit testing.
  bg->GetComponent<Image>()->raycastTarget = false;

  // Text at several sizes.
  GameObject* header =
      ui::Node(canvasGo, "Header", {.anchor = {0.5f, 1}, .pos = {0, -40}, .size = {1000, 330}, .pivot = {0.5f, 1}});
  Label(header, "Title", "Gloopix", 120, TextAnchor::UpperCenter);
  Text* sub = Label(header, "Subtitle", "Squish, stretch and poke a glossy slime", 44, TextAnchor::MiddleCenter);
  RectOf(sub->gameObject())->Stretch(0, 60, 0, 150);
  Text* small = Label(header, "Small",
                      "Text at 120, 44 and 30 canvas units, wrapped inside its box when it is too long for one line.",
                      30, TextAnchor::LowerCenter, Color(0.45f, 0.4f, 0.5f, 1));
  RectOf(small->gameObject())->Stretch(80, 0, 80, 0);

  ctl->openButton = ui::Button(canvasGo, "OpenButton",
                               {.rect = {.anchor = {0.5f, 1}, .pos = {-250, -440}, .size = {440, 130}},
                                .text = "Open panel",
                                .tone = ui::Tone::Pink});
  ctl->topButton = ui::Button(canvasGo, "TopButton",
                              {.rect = {.anchor = {0.5f, 1}, .pos = {250, -440}, .size = {440, 130}},
                               .text = "To the top",
                               .tone = ui::Tone::Green});

  // The scroll list of 200 entries.
  GameObject* view = ui("List", canvasGo);
  RectTransform* vrt = RectOf(view);
  // The large last inset leaves room above the list for the header, the two buttons and the status
  // line.
  vrt->Stretch(40, 40, 40, 600);
  Panel(view, Color(0.93f, 0.88f, 0.98f, 1));
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  ctl->list = scroll;
  GameObject* content = ui("Content", view);
  RectTransform* crt = RectOf(content);
  // Anchored along the view's top edge with the pivot at the top, so the content takes the view's
  // width and grows downward as its height is fitted.
  crt->anchorMin = {0, 1}, crt->anchorMax = {1, 1}, crt->pivot = {0.5f, 1}, crt->sizeDelta = {0, 0};
  auto* vl = content->AddComponent<VerticalLayoutGroup>();
  vl->padding = {24, 24, 24, 24};
  vl->spacing = 14;
  vl->childForceExpandHeight = false;
  // The height follows from the rows: 200 * 130 plus 199 gaps of 14 plus 48 of padding makes 28834
  // units.
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = crt;
  for (int i = 0; i < 200; ++i) {
    GameObject* row = ui("Entry" + std::to_string(i), content);
    Panel(row, i % 2 ? Color::white() : Color(1, 0.95f, 0.98f, 1));
    row->AddComponent<LayoutElement>()->preferredHeight = 130;
    Button* b = row->AddComponent<Button>();
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->padding = {20, 30, 15, 15};
    h->spacing = 28;
    h->childAlignment = TextAnchor::MiddleLeft;
    h->childForceExpandWidth = false;
    GameObject* icon = ui("Icon", row);
    Image* ii = icon->AddComponent<Image>();
    ii->sprite = ui::DiscSprite();
    // Twelve hues in turn: entry 3 gets 0.25, and entry 12 starts again at 0.
    ii->color = Color::HSVToRGB(static_cast<float>(i % 12) / 12.0f, 0.45f, 0.95f);
    icon->AddComponent<LayoutElement>()->preferredWidth = 100;
    GameObject* name = ui("Name", row);
    Text* nt = name->AddComponent<Text>();
    char buf[32];
    std::snprintf(buf, sizeof buf, "Slime %03d", i + 1);
    nt->text = buf;
    nt->fontSize = 48;
    nt->alignment = TextAnchor::MiddleLeft;
    nt->color = ui::theme().ink;
    // The name takes the width left over beside icon and price, which pushes the price to the
    // right edge.
    name->AddComponent<LayoutElement>()->flexibleWidth = 1;
    GameObject* price = ui("Price", row);
    Text* pt = price->AddComponent<Text>();
    // Prices run from 150 (i = 0) to 1350 (i = 8) and then start over.
    pt->text = std::to_string((i % 9 + 1) * 150) + " coins";
    pt->fontSize = 36;
    pt->alignment = TextAnchor::MiddleRight;
    pt->color = Color(0.55f, 0.45f, 0.2f, 1);
    // Scene wiring: the row's click shows its name in the status line.
    std::string entry = buf;
    // The controller arrives as an argument instead of being captured, and the name is captured by
    // value because buf ends with this pass of the loop.
    b->onClick.AddPersistentListener(ctl, [entry](UIDemoController& c) {
      if (c.statusLabel) c.statusLabel->text = "Picked " + entry;
    });
  }

  GameObject* status = ui::Node(canvasGo, "Status", {.anchor = {0.5f, 1}, .pos = {0, -555}, .size = {1000, 60}});
  ctl->statusLabel = Label(status, "StatusText", "Tap an entry or open the panel", 34, TextAnchor::MiddleCenter);

  // The panel: opens over a dimmed screen that catches touches.
  GameObject* panelRoot = ui("Panel", canvasGo);
  // Made after the other canvas children so that it is drawn over them.
  RectOf(panelRoot)->Stretch();
  panelRoot->AddComponent<Image>()->color = Color(0.1f, 0.05f, 0.15f, 0.45f);
  GameObject* box = ui::Node(panelRoot, "Box", {.anchor = {0.5f, 0.5f}, .pos = {0, 0}, .size = {880, 1120}});
  Panel(box, Color::white());
  box->AddComponent<CanvasGroup>();
  // The animator sits on the box, not on the root, so the dimmed screen neither scales nor fades
  // with it.
  auto* anim = box->AddComponent<Animator>();
  anim->controller = PanelController();
  // The root is what gets switched on and off, so the dimmed screen comes and goes together with
  // the box.
  ctl->panel = panelRoot;
  ctl->panelAnim = anim;
  Text* pt = Label(box, "PanelTitle", "Settings", 76, TextAnchor::UpperCenter);
  RectOf(pt->gameObject())->Stretch(0, 0, 0, 50);

  // Toggle.
  ctl->toggle = ui::Toggle(
      box, "SoundToggle",
      {.rect = {.anchor = {0.5f, 1}, .pos = {0, -230}, .size = {700, 0}}, .text = "Sounds", .labelWidth = 480});

  // Slider with a value label.
  Slider* slider = ui::Slider(box, "TightnessSlider",
                              {.rect = {.anchor = {0.5f, 1}, .pos = {0, -400}, .size = {700, 0}}, .fill = kPink});
  ctl->slider = slider;
  GameObject* vlbl = ui::Node(box, "Value", {.anchor = {0.5f, 1}, .pos = {0, -315}, .size = {700, 60}});
  ctl->valueLabel = Label(vlbl, "ValueText", "0.60", 40, TextAnchor::MiddleRight);
  Label(vlbl, "Name", "Tightness", 40, TextAnchor::MiddleLeft);

  // Fills: radial (the spawn-boost timer) and horizontal (a loading meter).
  GameObject* ring = ui::Node(box, "BoostTimer", {.anchor = {0.5f, 1}, .pos = {-200, -640}, .size = {260, 260}});
  Image* ringBg = ring->AddComponent<Image>();
  ringBg->sprite = ui::DiscSprite();
  ringBg->color = Color(0.9f, 0.88f, 0.94f, 1);
  GameObject* ringFill = ui("Fill", ring);
  RectOf(ringFill)->Stretch(14, 14, 14, 14);
  Image* rf = ringFill->AddComponent<Image>();
  rf->sprite = ui::DiscSprite();
  rf->type = Image::Type::Filled;
  rf->fillMethod = Image::FillMethod::Radial360;
  rf->fillOrigin = Image::Origin360Top;
  rf->color = kGoo;
  ctl->radialFill = rf;
  GameObject* bar = ui::Node(box, "LoadingMeter", {.anchor = {0.5f, 1}, .pos = {160, -640}, .size = {360, 60}});
  Panel(bar, Color(0.9f, 0.88f, 0.94f, 1));
  GameObject* barFill = ui("Fill", bar);
  RectOf(barFill)->Stretch(6, 6, 6, 6);
  Image* bf = barFill->AddComponent<Image>();
  bf->type = Image::Type::Filled;
  bf->fillMethod = Image::FillMethod::Horizontal;
  bf->color = kPink;
  ctl->barFill = bf;

  ctl->closeButton = ui::Button(
      box, "CloseButton",
      {.rect = {.anchor = {0.5f, 0}, .pos = {0, 120}, .size = {420, 130}}, .text = "Close", .tone = ui::Tone::Blue});
  // Set without notifying, so no listener fills in the rest: the two fill amounts and the "0.60"
  // label above repeat this value and must change with it.
  slider->SetValueWithoutNotify(0.6f);
  rf->fillAmount = bf->fillAmount = 0.6f;
  // Hidden until OpenPanel activates it.
  panelRoot->SetActive(false);
}

}  // namespace Demos

}  // namespace gx
