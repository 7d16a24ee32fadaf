/*
 * Builds controls as small trees of interface objects, styled from the shared theme. A control's
 * builder creates the object, places it through Apply and then sizes icons, captions and knobs
 * from the resulting sizeDelta, so placing has to come before the children. Controls the player
 * can press also go through Pressable for their pressed look. Panel combines these parts and adds
 * its motion after the dim and the frame, because the motion finds them by name. No callbacks are
 * wired here; callers do that through the returned pointers.
 */
#include "game/ui/Kit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/ControlFeedback.h"
#include "game/ui/PanelMotion.h"

namespace gx::ui {

// With both anchors at one point, sizeDelta is the object's real size, which the builders rely on
// when they read it back. The object must already have a RectTransform.
RectTransform* PlaceAt(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

namespace {

// The test is exact on all four channels, so {0, 0, 0, 0} always means "use the default", while a
// clear white {1, 1, 1, 0} is kept as given.
bool IsZero(Color c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }
Color Or(Color c, Color fallback) { return IsZero(c) ? fallback : c; }
// One line between a frame's corners (the close control sits in one): long titles get smaller.
float TitleSize(float width, const std::string& text) {
  // The width is shared out over the text's length: 620 units and 20 letters give 620 * 1.55 / 20
  // = 48, unless the theme's title size is smaller. The length is in bytes, so a letter that takes
  // several bytes in UTF-8 counts several times. The minimum of 1 avoids dividing by zero for an
  // empty title.
  return std::min(theme().titleSize, width * 1.55f / static_cast<float>(std::max<size_t>(text.size(), 1)));
}

// Width and height fall back separately: a size of {300, 0} keeps the 300 and takes the default
// height.
RectTransform* Apply(GameObject* go, Place p, Vector2 defaultSize) {
  RectTransform* rt =
      PlaceAt(go, p.anchor, p.pos, {p.size.x > 0 ? p.size.x : defaultSize.x, p.size.y > 0 ? p.size.y : defaultSize.y});
  rt->pivot = p.pivot;
  return rt;
}

GameObject* New(GameObject* parent, const std::string& name) {
  return NewUIObject(name, parent ? parent->transform() : nullptr);
}

// A null sprite is allowed: the toggle, the slider and the blocker use such an image to catch
// touches over their whole area.
Image* AddImage(GameObject* go, std::shared_ptr<Sprite> sprite, Color c, bool sliced, bool touchable) {
  Image* img = go->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  img->color = c;
  img->raycastTarget = touchable;
  return img;
}

// The pressed look shared by every control: darker, and a little smaller.
void Pressable(Selectable* s, Graphic* target) {
  s->targetGraphic = target;
  s->colors.pressedColor = {0.86f, 0.84f, 0.9f, 1};
  s->colors.fadeDuration = 0.06f;
  // The feedback scales the control's own object, so icon and caption sink with it, while the
  // darker tint goes to the target graphic alone.
  s->gameObject()->AddComponent<PressFeedback>()->control = s;
}

}  // namespace

Text* AddText(GameObject* go, const std::string& text, float size, Color c, TextAnchor align) {
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = c;
  t->alignment = align;
  t->raycastTarget = false;
  return t;
}

GameObject* Node(GameObject* parent, const std::string& name, Place rect) {
  GameObject* go = New(parent, name);
  Apply(go, rect, {100, 100});
  return go;
}

GameObject* FillNode(GameObject* parent, const std::string& name, Insets in) {
  GameObject* go = New(parent, name);
  RectOf(go)->Stretch(in.left, in.bottom, in.right, in.top);
  return go;
}

Text* Label(GameObject* parent, const std::string& name, const LabelDesc& d) {
  const Theme& th = theme();
  GameObject* go = d.stretch ? FillNode(parent, name, d.insets) : Node(parent, name, d.rect);
  // Node has just given a label without a width its general 100 x 100, too small for a line of
  // text, so it is placed again with a default that follows the font size: size 50 asks for at
  // least 80 units of height. A height given in the description is kept.
  if (!d.stretch && d.rect.size.x <= 0) Apply(go, d.rect, {800, std::max(th.bodySize * 1.6f, d.size * 1.6f)});
  return AddText(go, d.text, d.size > 0 ? d.size : th.bodySize, Or(d.color, th.ink), d.align);
}

Image* Picture(GameObject* parent, const std::string& name, const ImageDesc& d) {
  GameObject* go = Node(parent, name, d.rect);
  // With no sprite named, the rounded box is used and always sliced, so its corners keep their
  // shape at any size.
  Image* img = AddImage(go, d.sprite.empty() ? RoundedSprite() : UISprite(d.sprite), Or(d.color, Color::white()),
                        d.sliced || d.sprite.empty(), d.touchable);
  img->preserveAspect = d.preserveAspect;
  return img;
}

GameObject* SlimePortrait(GameObject* parent, const std::string& name, Place rect) {
  GameObject* go = Node(parent, name, rect);
  go->AddComponent<RawImage>()->raycastTarget = false;
  // The negative insets take the cover 4 units past the icon on every side, so the icon's edge
  // does not show around it.
  GameObject* front = FillNode(go, "BowlFront", {-4, -4, -4, -4});
  AddImage(front, UISprite("BowlSphere"), theme().panel, false, false);
  return go;
}

GameObject* PanelFrame(GameObject* parent, const std::string& name, const PanelDesc& d) {
  const Theme& th = theme();
  GameObject* go = New(parent, name);
  Apply(go, d.rect, {900, 1100});
  // The frame takes touches itself, so a tap on its empty parts does not fall through to what lies
  // behind.
  AddImage(go, PanelSprite(), Or(d.color, th.panel), true, true);
  if (!d.title.empty()) {
    // Clear of the close control in the top right corner, centred.
    const float width = RectOf(go)->sizeDelta.x - 2 * (40 + th.minTouch);
    GameObject* title =
        Node(go, "Title", {.anchor = {0.5f, 1}, .pos = {0, -40}, .size = {width, 110}, .pivot = {0.5f, 1}});
    AddText(title, d.title, TitleSize(width, d.title), th.ink, TextAnchor::MiddleCenter);
  }
  return go;
}

// The search includes inactive objects, so a panel can be given its title while it is still
// closed. The size is worked out from the title's width set at build. A null title, or one without
// a text, is left alone.
void SetPanelTitle(GameObject* title, const std::string& text) {
  Text* t = title ? title->GetComponentInChildren<Text>(true) : nullptr;
  if (!t) return;
  t->text = text;
  if (const RectTransform* r = RectOf(title)) t->fontSize = TitleSize(r->sizeDelta.x, text);
}

gx::Button* Button(GameObject* parent, const std::string& name, const ButtonDesc& d) {
  const Theme& th = theme();
  GameObject* go = New(parent, name);
  RectTransform* rt = Apply(go, d.rect, th.buttonSize);
  // The height is raised to the touch minimum before anything is measured from it, so the icon
  // below fits the final button.
  rt->sizeDelta.y = std::max(rt->sizeDelta.y, th.minTouch);
  Image* face = AddImage(go, ButtonSprite(), th.ToneColor(d.tone), true, true);
  auto* b = go->AddComponent<gx::Button>();
  Pressable(b, face);
  Color ink = d.tone == Tone::Plain ? th.ink : th.onButton;
  float size = d.textSize > 0 ? d.textSize : th.buttonTextSize;
  float textLeft = 24;
  if (!d.icon.empty()) {
    float s = rt->sizeDelta.y * 0.55f;
    // The icon is placed by its centre. On a button 120 high, s is 66: the icon spans 28 to 94
    // from the left edge and the caption starts at 106, which leaves a gap of 12.
    Picture(go, "Icon", {.rect = {.anchor = {0, 0.5f}, .pos = {28 + s / 2, 4}, .size = {s, s}}, .sprite = d.icon});
    textLeft = 40 + s;
  }
  if (!d.text.empty()) {
    // The bottom inset of 8 lifts the caption's middle by 4 units, level with the icon's own
    // offset of 4.
    GameObject* cap = FillNode(go, "Caption", {textLeft, 8, 24, 0});
    AddText(cap, d.text, size, ink, TextAnchor::MiddleCenter);
  }
  return b;
}

gx::Button* IconButton(GameObject* parent, const std::string& name, const IconButtonDesc& d) {
  const Theme& th = theme();
  GameObject* go = New(parent, name);
  RectTransform* rt = Apply(go, d.rect, {th.iconButton, th.iconButton});
  rt->sizeDelta = {std::max(rt->sizeDelta.x, th.minTouch), std::max(rt->sizeDelta.y, th.minTouch)};
  Image* face;
  // A plain icon is both the face that darkens and the touch area; otherwise the round face has
  // these roles and the glyph on it ignores touches.
  if (d.plainIcon) {
    face = AddImage(go, UISprite(d.icon), Color::white(), false, true);
    face->preserveAspect = true;
  } else {
    face = AddImage(go, RoundButtonSprite(), th.ToneColor(d.tone), false, true);
    if (!d.icon.empty()) {
      // The insets leave 52% of the face each way. The top one is larger, so on a face of 100 the
      // glyph is 52 x 52 with its centre 2 units below the middle.
      GameObject* glyph = FillNode(
          go, "Icon",
          {rt->sizeDelta.x * 0.24f, rt->sizeDelta.y * 0.22f, rt->sizeDelta.x * 0.24f, rt->sizeDelta.y * 0.26f});
      AddImage(glyph, UISprite(d.icon), Color::white(), false, false)->preserveAspect = true;
    }
  }
  auto* b = go->AddComponent<gx::Button>();
  Pressable(b, face);
  return b;
}

gx::Toggle* Toggle(GameObject* parent, const std::string& name, const ToggleDesc& d) {
  const Theme& th = theme();
  const Vector2 sw{190, 104};
  // With a label the default row is 520 + 190 = 710 wide: the switch keeps the right end and the
  // label gets the rest.
  float width = d.text.empty() ? sw.x : d.labelWidth + sw.x;
  GameObject* go = New(parent, name);
  RectTransform* rt = Apply(go, d.rect, {width, th.minTouch});
  rt->sizeDelta.y = std::max(rt->sizeDelta.y, th.minTouch);
  // The whole row takes the touch, label included.
  AddImage(go, nullptr, Color(1, 1, 1, 0), false, true);
  if (!d.text.empty()) {
    // The right inset is the switch's width plus a gap of 24, so a long label stops before the
    // track.
    GameObject* label = FillNode(go, "Label", {0, 0, sw.x + 24, 0});
    AddText(label, d.text, d.textSize > 0 ? d.textSize : th.bodySize, th.ink, TextAnchor::MiddleLeft);
  }
  GameObject* track = Node(go, "Track", {.anchor = {1, 0.5f}, .pos = {-sw.x / 2, 0}, .size = sw});
  Image* trackImg = AddImage(track, RoundedSprite(), th.track, true, false);
  GameObject* on = FillNode(track, "On");
  Image* onImg = AddImage(on, RoundedSprite(), th.green, true, false);
  GameObject* knob = Node(track, "Knob", {.size = {sw.y - 18, sw.y - 18}});
  AddImage(knob, DiscSprite(), Color::white(), false, false);
  auto* t = go->AddComponent<gx::Toggle>();
  t->graphic = onImg;
  // The track darkens on a press, but the whole row shrinks, as the feedback sits on the row.
  Pressable(t, trackImg);
  auto* motion = go->AddComponent<SwitchKnob>();
  motion->toggle = t;
  motion->knob = RectOf(knob);
  // The knob is 86 wide and moves (190 - 104) / 2 = 43 either way from the middle, which leaves 95
  // - 43 - 43 = 9 units at the track's end, the same margin as above and below it.
  motion->travel = (sw.x - sw.y) / 2;
  // The starting state is set once the graphic is known, and without notifying, so building a
  // switch does not count as the player changing it.
  t->SetIsOnWithoutNotify(d.isOn);
  return t;
}

gx::Slider* Slider(GameObject* parent, const std::string& name, const SliderDesc& d) {
  const Theme& th = theme();
  constexpr float kTrack = 28, kHandle = 80;
  GameObject* go = New(parent, name);
  RectTransform* rt = Apply(go, d.rect, {520, th.minTouch});
  rt->sizeDelta.y = std::max(rt->sizeDelta.y, th.minTouch);
  AddImage(go, nullptr, Color(1, 1, 1, 0), false, true);
  GameObject* track = Node(go, "Track", {.size = {rt->sizeDelta.x, kTrack}});
  AddImage(track, RoundedSprite(), th.track, true, false);
  GameObject* area = FillNode(track, "FillArea");
  GameObject* fill = FillNode(area, "Fill");
  AddImage(fill, RoundedSprite(), Or(d.fill, th.pink), true, false);
  // Insets of half a handle keep the knob within the row: on a row 520 wide its centre runs from
  // 40 to 480.
  GameObject* handleArea = FillNode(go, "HandleArea", {kHandle / 2, 0, kHandle / 2, 0});
  // The slider stretches its handle over the area's height: the round knob inside keeps its size.
  GameObject* handle = Node(handleArea, "Handle", {.anchor = {0, 0.5f}});
  // Node turns a zero size into 100 x 100, so the handle's size has to be set again afterwards: 80
  // wide, with no height of its own.
  RectOf(handle)->sizeDelta = {kHandle, 0};
  GameObject* knob = Node(handle, "Knob", {.size = {kHandle, kHandle}});
  Image* hi = AddImage(knob, RoundButtonSprite(), Color::white(), false, false);
  auto* s = go->AddComponent<gx::Slider>();
  s->fillRect = RectOf(fill);
  s->handleRect = RectOf(handle);
  // The range goes in before the value, so that the value is set against the final limits. With
  // min 0.8 and the description's default value of 0, the slider starts at 0.8.
  s->minValue = d.min;
  s->maxValue = d.max;
  s->wholeNumbers = d.wholeNumbers;
  Pressable(s, hi);
  s->SetValueWithoutNotify(std::max(d.value, d.min));
  return s;
}

gx::Slider* ProgressBar(GameObject* parent, const std::string& name, const ProgressDesc& d) {
  const Theme& th = theme();
  GameObject* go = New(parent, name);
  RectTransform* rt = Apply(go, d.rect, {520, 40});
  const float h = rt->sizeDelta.y, pad = std::max(4.0f, h * 0.15f);
  AddImage(go, RoundedSprite(), th.track, true, false);
  // The fill is one bar height longer than its area, so it starts as a round dot and ends flush.
  GameObject* area = FillNode(go, "FillArea", {pad, pad, h - pad, pad});
  GameObject* fill = FillNode(area, "Fill");
  RectTransform* frt = RectOf(fill);
  // The left pivot makes the extra width reach to the right only. On a bar of 520 x 40 the padding
  // is 6 and the area 480 wide; the fill adds 28, so it is a 28 x 28 dot at zero and ends at 6 +
  // 508 = 514 when full, 6 short of the edge.
  frt->pivot = {0, 0.5f};
  frt->anchoredPosition = {0, 0};
  frt->sizeDelta = {h - 2 * pad, 0};
  AddImage(fill, RoundedSprite(), Or(d.fill, th.pink), true, false);
  auto* s = go->AddComponent<gx::Slider>();
  s->fillRect = frt;
  // Only code moves this bar, so it gets neither a handle nor the pressed look.
  s->interactable = false;
  s->SetValueWithoutNotify(0);
  return s;
}

gx::Button* Tab(GameObject* parent, const std::string& name, const TabDesc& d) {
  const Theme& th = theme();
  GameObject* go = New(parent, name);
  RectTransform* rt = Apply(go, d.rect, {240, th.minTouch});
  rt->sizeDelta.y = std::max(rt->sizeDelta.y, th.minTouch);
  Image* face = AddImage(go, RoundedSprite(), Color::white(), true, true);
  GameObject* sel = FillNode(go, "Selected");
  AddImage(sel, RoundedSprite(), th.pink, true, false);
  // Icon and caption share the height only when both are given; either one alone is centred. On a
  // stacked tab 160 high the icon covers 12 to 92 from the top and the caption starts at 96.
  const bool stacked = !d.icon.empty() && !d.text.empty();
  if (!d.icon.empty()) {
    float s = rt->sizeDelta.y * (stacked ? 0.5f : 0.7f);
    Picture(go, "Icon",
            {.rect = {.anchor = {0.5f, stacked ? 1.0f : 0.5f},
                      .pos = {0, stacked ? -12.0f : 0.0f},
                      .size = {s, s},
                      .pivot = {0.5f, stacked ? 1.0f : 0.5f}},
             .sprite = d.icon});
  }
  if (!d.text.empty()) {
    GameObject* cap = FillNode(go, "Caption", {10, stacked ? 8.0f : 0.0f, 10, stacked ? rt->sizeDelta.y * 0.6f : 0});
    AddText(cap, d.text, stacked ? th.smallSize * 0.85f : th.smallSize, th.ink, TextAnchor::MiddleCenter);
  }
  auto* b = go->AddComponent<gx::Button>();
  Pressable(b, face);
  // This comes last because it finds "Selected" and "Caption" by name, so both must already exist.
  SetTabSelected(b, d.selected);
  return b;
}

// Changes this one tab only; the caller has to deselect the previous one. A tab without a caption
// just shows or hides its "Selected" child.
void SetTabSelected(gx::Button* tab, bool selected) {
  if (!tab) return;
  Transform* t = tab->transform();
  if (Transform* s = t->Find("Selected")) s->gameObject()->SetActive(selected);
  if (Transform* c = t->Find("Caption"))
    if (auto* txt = c->gameObject()->GetComponent<Text>()) txt->color = selected ? theme().onButton : theme().ink;
}

GameObject* Blocker(GameObject* parent, const std::string& name) {
  // Reaches past the screen's edges so that no strip of the scene shows at any aspect.
  GameObject* go = FillNode(parent, name, {-400, -400, -400, -400});
  AddImage(go, nullptr, theme().blocker, false, true);
  return go;
}

// The pivot is the button's own top right corner, so the 36 units are the gap to the frame's edges
// whatever the button's size.
gx::Button* CloseButton(GameObject* panelFrame, const std::string& panelName) {
  return IconButton(
      panelFrame, panelName + "Close",
      {.rect = {.anchor = {1, 1}, .pos = {-36, -36}, .pivot = {1, 1}}, .icon = "IconClose", .tone = Tone::Pink});
}

PanelShell Panel(GameObject* parent, const std::string& name, const PanelShellDesc& d) {
  PanelShell p;
  p.root = FillNode(parent, name);
  if (d.uiBox) p.root->tag = "UIBox";
  // The dim is created before the frame so that it lies behind it and leaves the frame's controls
  // within reach.
  if (d.dim) Blocker(p.root, "Dim");
  p.frame = PanelFrame(p.root, "Frame", {.rect = d.rect, .title = d.title});
  // The paths must match the names given to the two children above, which have to exist by now:
  // AddMotion looks them up to add their canvas groups. Without a dim the empty path leaves its
  // curves out.
  p.animator = AddMotion(p.root, PopController("Frame", d.dim ? "Dim" : ""));
  if (d.closeButton) p.close = CloseButton(p.frame, name);
  // The root is switched on or off only once the whole tree is built. Without a close control,
  // `close` stays null.
  p.root->SetActive(d.startsActive);
  return p;
}

}  // namespace gx::ui
