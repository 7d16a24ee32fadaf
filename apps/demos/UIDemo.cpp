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

namespace gx {

namespace {
const Color kInk{0.25f, 0.16f, 0.35f, 1};
const Color kGoo{0.55f, 0.85f, 0.45f, 1};
const Color kPink{0.98f, 0.55f, 0.72f, 1};
const Color kCream{1.0f, 0.97f, 0.92f, 1};

RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
  RectTransform* rt = RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

Image* Panel(GameObject* go, Color c, std::shared_ptr<Sprite> sprite = Demos::RoundedSprite()) {
  Image* img = go->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->type = Image::Type::Sliced;
  img->color = c;
  return img;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, TextAnchor align,
            Color c = kInk) {
  GameObject* go = NewUIObject(name, parent->transform());
  RectOf(go)->Stretch();
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = c;
  t->raycastTarget = false;
  return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 anchor, Vector2 pos,
                   Vector2 size, Color c) {
  GameObject* go = NewUIObject(name, parent->transform());
  Place(go, anchor, pos, size);
  Panel(go, c);
  Button* b = go->AddComponent<Button>();
  Label(go, "Caption", caption, 46, TextAnchor::MiddleCenter, Color::white());
  return b;
}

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

void UIDemoController::OnEnable() {
  if (openButton) openButton->onClick.AddListener([this] { OpenPanel(); });
  if (closeButton) closeButton->onClick.AddListener([this] { ClosePanel(); });
  if (topButton)
    topButton->onClick.AddListener([this] {
      if (!list) return;
      list->StopMovement();
      list->SetNormalizedPosition({0, 1});
    });
  if (slider)
    slider->onValueChanged.AddListener([this](float v) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", v);
      if (valueLabel) valueLabel->text = buf;
      if (radialFill) radialFill->fillAmount = v;
      if (barFill) barFill->fillAmount = v;
    });
  if (toggle)
    toggle->onValueChanged.AddListener([this](bool on) {
      if (statusLabel) statusLabel->text = on ? "Sounds on" : "Sounds off";
    });
}

void UIDemoController::OnDisable() {
  for (Button* b : {openButton.get(), closeButton.get(), topButton.get()})
    if (b) b->onClick.RemoveAllListeners();
  if (slider) slider->onValueChanged.RemoveAllListeners();
  if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

void UIDemoController::OpenPanel() {
  StopRoutine(closeCR_);
  if (!panel) return;
  panel->SetActive(true);
  if (panelAnim) {
    panelAnim->ResetTrigger("Close");
    panelAnim->Play("Open", 0, 0);
  }
}

void UIDemoController::ClosePanel() {
  if (!panel || !panel->activeSelf()) return;
  if (panelAnim) panelAnim->SetTrigger("Close");
  StopRoutine(closeCR_);
  closeCR_ = StartRoutine(CloseAfter(0.35f));
}

Routine UIDemoController::CloseAfter(float seconds) {
  co_await WaitForSeconds{seconds};
  if (panelAnim) panelAnim->ResetTrigger("Close");
  if (panel) panel->SetActive(false);
}

void UIDemoController::RemapRefs(CloneMap& map) {
  map(openButton), map(closeButton), map(topButton), map(panel), map(panelAnim), map(slider), map(toggle);
  map(valueLabel), map(statusLabel), map(radialFill), map(barFill), map(list);
}

namespace Demos {

namespace {
// White with an antialiased rounded-rectangle outline of corner radius `r` (a circle when r is half the size).
std::shared_ptr<Texture2D> RoundedTexture(int size, float r) {
  auto t = std::make_shared<Texture2D>(size, size, TextureFormat::RGBA32, false);
  std::vector<Color32> px(static_cast<size_t>(size) * size);
  float half = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance outside the rounded rectangle, in pixels, at the pixel's centre.
      float qx = std::fabs(x + 0.5f - half) - (half - r), qy = std::fabs(y + 0.5f - half) - (half - r);
      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
      float a = Mathf::Clamp01(0.5f - outside);
      px[static_cast<size_t>(y) * size + x] = Color32{255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))};
    }
  t->SetPixels32(px);
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply(false);
  return t;
}
}  // namespace

std::shared_ptr<Sprite> RoundedSprite() {
  static auto s = Sprite::Create(RoundedTexture(96, 40), 96, 96, {44, 44, 44, 44});
  return s;
}
std::shared_ptr<Sprite> RoundSprite() {
  static auto s = Sprite::Create(RoundedTexture(128, 64), 128, 128);
  return s;
}

void BuildUI(Scene& scene) {
  GameObject* canvasGo = NewUIObject(scene, "DemoCanvas");
  canvasGo->AddComponent<Canvas>();
  auto* ctl = canvasGo->AddComponent<UIDemoController>();
  auto ui = [&](const std::string& name, GameObject* parent) { return NewUIObject(scene, name, parent->transform()); };

  GameObject* bg = ui("Backdrop", canvasGo);
  RectOf(bg)->Stretch();
  bg->AddComponent<Image>()->color = kCream;
  bg->GetComponent<Image>()->raycastTarget = false;

  // Text at several sizes.
  GameObject* header = ui("Header", canvasGo);
  Place(header, {0.5f, 1}, {0, -40}, {1000, 330}, {0.5f, 1});
  Label(header, "Title", "Gloopix", 120, TextAnchor::UpperCenter);
  Text* sub = Label(header, "Subtitle", "Squish, stretch and poke a glossy slime", 44, TextAnchor::MiddleCenter);
  RectOf(sub->gameObject())->Stretch(0, 60, 0, 150);
  Text* small = Label(header, "Small", "Text at 120, 44 and 30 canvas units, wrapped inside its box when it is too long for one line.",
                      30, TextAnchor::LowerCenter, Color(0.45f, 0.4f, 0.5f, 1));
  RectOf(small->gameObject())->Stretch(80, 0, 80, 0);

  ctl->openButton = MakeButton(canvasGo, "OpenButton", "Open panel", {0.5f, 1}, {-250, -440}, {440, 130}, kPink);
  ctl->topButton = MakeButton(canvasGo, "TopButton", "To the top", {0.5f, 1}, {250, -440}, {440, 130}, kGoo);

  // The scroll list of 200 entries.
  GameObject* view = ui("List", canvasGo);
  RectTransform* vrt = RectOf(view);
  vrt->Stretch(40, 40, 40, 600);
  Panel(view, Color(0.93f, 0.88f, 0.98f, 1));
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  ctl->list = scroll;
  GameObject* content = ui("Content", view);
  RectTransform* crt = RectOf(content);
  crt->anchorMin = {0, 1}, crt->anchorMax = {1, 1}, crt->pivot = {0.5f, 1}, crt->sizeDelta = {0, 0};
  auto* vl = content->AddComponent<VerticalLayoutGroup>();
  vl->padding = {24, 24, 24, 24};
  vl->spacing = 14;
  vl->childForceExpandHeight = false;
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
    ii->sprite = RoundSprite();
    ii->color = Color::HSVToRGB(static_cast<float>(i % 12) / 12.0f, 0.45f, 0.95f);
    icon->AddComponent<LayoutElement>()->preferredWidth = 100;
    GameObject* name = ui("Name", row);
    Text* nt = name->AddComponent<Text>();
    char buf[32];
    std::snprintf(buf, sizeof buf, "Slime %03d", i + 1);
    nt->text = buf;
    nt->fontSize = 48;
    nt->alignment = TextAnchor::MiddleLeft;
    nt->color = kInk;
    name->AddComponent<LayoutElement>()->flexibleWidth = 1;
    GameObject* price = ui("Price", row);
    Text* pt = price->AddComponent<Text>();
    pt->text = std::to_string((i % 9 + 1) * 150) + " coins";
    pt->fontSize = 36;
    pt->alignment = TextAnchor::MiddleRight;
    pt->color = Color(0.55f, 0.45f, 0.2f, 1);
    // Scene wiring: the row's click shows its name in the status line.
    std::string entry = buf;
    b->onClick.AddPersistentListener(ctl, [entry](UIDemoController& c) {
      if (c.statusLabel) c.statusLabel->text = "Picked " + entry;
    });
  }

  GameObject* status = ui("Status", canvasGo);
  Place(status, {0.5f, 1}, {0, -555}, {1000, 60});
  ctl->statusLabel = Label(status, "StatusText", "Tap an entry or open the panel", 34, TextAnchor::MiddleCenter);

  // The panel: opens over a dimmed screen that catches touches.
  GameObject* panelRoot = ui("Panel", canvasGo);
  RectOf(panelRoot)->Stretch();
  panelRoot->AddComponent<Image>()->color = Color(0.1f, 0.05f, 0.15f, 0.45f);
  GameObject* box = ui("Box", panelRoot);
  Place(box, {0.5f, 0.5f}, {0, 0}, {880, 1120});
  Panel(box, Color::white());
  box->AddComponent<CanvasGroup>();
  auto* anim = box->AddComponent<Animator>();
  anim->controller = PanelController();
  ctl->panel = panelRoot;
  ctl->panelAnim = anim;
  Text* pt = Label(box, "PanelTitle", "Settings", 76, TextAnchor::UpperCenter);
  RectOf(pt->gameObject())->Stretch(0, 0, 0, 50);

  // Toggle.
  GameObject* tg = ui("SoundToggle", box);
  Place(tg, {0.5f, 1}, {-300, -230}, {90, 90});
  Panel(tg, Color(0.85f, 0.8f, 0.9f, 1));
  GameObject* check = ui("Check", tg);
  RectOf(check)->Stretch(18, 18, 18, 18);
  Panel(check, kGoo);
  Toggle* toggle = tg->AddComponent<Toggle>();
  toggle->graphic = check->GetComponent<Image>();
  ctl->toggle = toggle;
  Text* tl = Label(tg, "Label", "Sounds", 48, TextAnchor::MiddleLeft);
  RectOf(tl->gameObject())->Stretch(120, 0, -500, 0);

  // Slider with a value label.
  GameObject* sl = ui("TightnessSlider", box);
  Place(sl, {0.5f, 1}, {0, -400}, {700, 40});
  Panel(sl, Color(0.85f, 0.8f, 0.9f, 1));
  GameObject* fillArea = ui("FillArea", sl);
  RectOf(fillArea)->Stretch();
  GameObject* fill = ui("Fill", fillArea);
  RectOf(fill)->Stretch();
  Panel(fill, kPink);
  GameObject* handleArea = ui("HandleArea", sl);
  RectOf(handleArea)->Stretch(42, 0, 42, 0);  // the handle's centre stops half a handle inside the ends
  GameObject* handle = ui("Handle", handleArea);
  Place(handle, {0, 0.5f}, {0, 0}, {84, 84});
  Image* hi = handle->AddComponent<Image>();
  hi->sprite = RoundSprite();
  hi->color = kInk;
  Slider* slider = sl->AddComponent<Slider>();
  slider->fillRect = RectOf(fill);
  slider->handleRect = RectOf(handle);
  slider->targetGraphic = hi;
  ctl->slider = slider;
  GameObject* vlbl = ui("Value", box);
  Place(vlbl, {0.5f, 1}, {0, -315}, {700, 60});
  ctl->valueLabel = Label(vlbl, "ValueText", "0.60", 40, TextAnchor::MiddleRight);
  Label(vlbl, "Name", "Tightness", 40, TextAnchor::MiddleLeft);

  // Fills: radial (the spawn-boost timer) and horizontal (a loading meter).
  GameObject* ring = ui("BoostTimer", box);
  Place(ring, {0.5f, 1}, {-200, -640}, {260, 260});
  Image* ringBg = ring->AddComponent<Image>();
  ringBg->sprite = RoundSprite();
  ringBg->color = Color(0.9f, 0.88f, 0.94f, 1);
  GameObject* ringFill = ui("Fill", ring);
  RectOf(ringFill)->Stretch(14, 14, 14, 14);
  Image* rf = ringFill->AddComponent<Image>();
  rf->sprite = RoundSprite();
  rf->type = Image::Type::Filled;
  rf->fillMethod = Image::FillMethod::Radial360;
  rf->fillOrigin = Image::Origin360Top;
  rf->color = kGoo;
  ctl->radialFill = rf;
  GameObject* bar = ui("LoadingMeter", box);
  Place(bar, {0.5f, 1}, {160, -640}, {360, 60});
  Panel(bar, Color(0.9f, 0.88f, 0.94f, 1));
  GameObject* barFill = ui("Fill", bar);
  RectOf(barFill)->Stretch(6, 6, 6, 6);
  Image* bf = barFill->AddComponent<Image>();
  bf->type = Image::Type::Filled;
  bf->fillMethod = Image::FillMethod::Horizontal;
  bf->color = kPink;
  ctl->barFill = bf;

  ctl->closeButton = MakeButton(box, "CloseButton", "Close", {0.5f, 0}, {0, 120}, {420, 130}, kInk);
  slider->SetValueWithoutNotify(0.6f);
  rf->fillAmount = bf->fillAmount = 0.6f;
  panelRoot->SetActive(false);
}

}  // namespace Demos

}  // namespace gx
