/*
 * Builds a locked-slime panel entirely in code and returns it hidden, with the gem and coin
 * variants differing in title, price icon and buy button sprite. Small helpers create the boxes,
 * labels and sprite buttons, and Build nests them under a full-canvas backdrop. The child names
 * act as an interface: SlimeUnlocking finds the picture, price text and two action buttons by
 * name, fills them in and attaches their handlers each time the panel opens. Only the close button
 * is wired here.
 */
#include "game/economy/SlimeLockedPanels.h"

#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace gx::SlimeLockedPanels {

namespace {
const Color kInk{0.29f, 0.19f, 0.42f, 1};

// A texture that fails to load gives a null sprite, and the panel is still built.
std::shared_ptr<Sprite> UISprite(const std::string& name, Vector4 border = {}) {
  auto tex = Assets::Load<Texture2D>("UI/" + name);
  return tex ? Sprite::Create(tex, tex->width(), tex->height(), border) : nullptr;
}

// Both anchors sit on one point of the parent, so size is the box's real size and pos its offset
// from that point.
GameObject* Box(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = NewUIObject(scene, name, parent);
  RectTransform* rt = RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return go;
}

// The label fills its parent until the caller insets it. It ignores raycasts, so a caption does
// not take the tap meant for its button.
Text* Label(Scene& scene, const std::string& name, Transform* parent, const std::string& text, float size, Color c) {
  GameObject* go = NewUIObject(scene, name, parent);
  RectOf(go)->Stretch();
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = c;
  t->alignment = TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

// Anchored to the middle of the parent's bottom edge, so a larger y in pos means higher up. The 40
// unit borders with the sliced type keep the corners unstretched at this width.
GameObject* SpriteButton(Scene& scene, const std::string& name, Transform* parent, Vector2 pos, const std::string& sprite,
                         const std::string& caption) {
  GameObject* go = Box(scene, name, parent, {0.5f, 0}, pos, {620, 140});
  Image* img = go->AddComponent<Image>();
  img->sprite = UISprite(sprite, {40, 40, 40, 40});
  img->type = Image::Type::Sliced;
  go->AddComponent<Button>();
  Label(scene, "Caption", go->transform(), caption, 52, Color(1, 1, 1, 1));
  return go;
}
}  // namespace

GameObject* Build(Scene& scene, Transform* canvas, const std::string& name, bool gems) {
  GameObject* panel = NewUIObject(scene, name, canvas);
  panel->tag = "UIBox";
  RectOf(panel)->Stretch();
  // Covers the whole canvas and dims what lies behind the box.
  panel->AddComponent<Image>()->color = Color(0.1f, 0.05f, 0.15f, 0.45f);
  GameObject* box = Box(scene, "Box", panel->transform(), {0.5f, 0.5f}, {0, 0}, {860, 1200});
  Image* bg = box->AddComponent<Image>();
  bg->sprite = UISprite("Panel", {60, 60, 60, 60});
  bg->type = Image::Type::Sliced;
  Text* title = Label(scene, "Title", box->transform(), gems ? "Unlock with gems" : "Unlock this slime", 68, kInk);
  // The insets leave a title band 1200 - 1040 - 40 = 120 units high inside the box.
  RectOf(title->gameObject())->Stretch(40, 1040, 40, 40);
  GameObject* image = Box(scene, "AvailableImage", box->transform(), {0.5f, 0.5f}, {0, 200}, {440, 440});
  image->AddComponent<RawImage>()->raycastTarget = false;

  GameObject* priceRow = Box(scene, "PriceRow", box->transform(), {0.5f, 0.5f}, {0, -100}, {520, 110});
  GameObject* unit = Box(scene, "PriceIcon", priceRow->transform(), {0, 0.5f}, {80, 0}, {96, 96});
  Image* unitImg = unit->AddComponent<Image>();
  unitImg->sprite = UISprite(gems ? "Gem" : "Coin");
  unitImg->raycastTarget = false;
  // The zero is replaced by the slime's price when the panel is opened.
  Text* price = Label(scene, "PriceText", priceRow->transform(), "0", 84, kInk);
  // The inset of 140 keeps the digits clear of the icon, which is centred on 80 and 96 wide, so it
  // ends at 128.
  RectOf(price->gameObject())->Stretch(140, 0, 0, 0);

  // The two buttons are 360 - 190 = 170 apart and 140 high, which leaves a gap of 30.
  SpriteButton(scene, "BuyButton", box->transform(), {0, 360}, gems ? "ButtonBlue" : "Button", "Buy");
  SpriteButton(scene, "AdUnlockButton", box->transform(), {0, 190}, "ButtonPink", "Watch a video");
  GameObject* close = Box(scene, "CloseButton", box->transform(), {1, 1}, {-30, -30}, {110, 110});
  Image* closeImg = close->AddComponent<Image>();
  closeImg->sprite = UISprite("ButtonPink", {40, 40, 40, 40});
  closeImg->type = Image::Type::Sliced;
  // The panel is handed over as the listener's target and comes back as the argument, so the
  // lambda captures nothing.
  close->AddComponent<Button>()->onClick.AddPersistentListener(panel, [](GameObject& p) { p.SetActive(false); });
  Label(scene, "Caption", close->transform(), "x", 64, Color(1, 1, 1, 1));
  // Hidden last, once all children are in place; OnLockedSlimeClick shows it.
  panel->SetActive(false);
  return panel;
}

}  // namespace gx::SlimeLockedPanels
