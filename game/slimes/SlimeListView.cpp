/*
 * Builds the selection list's scene objects in code and works out the names and titles shown on
 * them. BuildTemplates makes the racks and bowls through Rack and Bowl, leaves them inactive, and
 * hands them over in `links` together with the sprites for prices. The bowl's parts are found
 * again by object name or child order, so both belong to its contract. BuildNewSlimeBadge and
 * DecorateContainer instead add to objects that already exist, and do nothing when given null.
 */
#include "game/slimes/SlimeListView.h"

#include <cctype>

#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/slimes/SlimeTitles.h"
#include "game/ui/Kit.h"
#include "game/ui/Theme.h"

namespace gx::SlimeListView {

namespace {

const Color kInk{0.29f, 0.19f, 0.42f, 1};
const Color kCard{1, 0.98f, 1, 1};
constexpr float kBowl = 330;  // a bowl's card, square

// The sprite covers the whole texture. A texture that does not load gives null, which AddImage
// passes on, so the object is still built, without a picture.
std::shared_ptr<Sprite> UISprite(const std::string& name, Vector4 border = {}) {
  auto tex = Assets::Load<Texture2D>("UI/" + name);
  if (!tex) return nullptr;
  return Sprite::Create(tex, tex->width(), tex->height(), border);
}

// The image's raycastTarget keeps its default; callers whose picture must not take presses switch
// it off on the returned image.
Image* AddImage(GameObject* go, std::shared_ptr<Sprite> sprite, Color c, bool sliced = false) {
  Image* img = go->AddComponent<Image>();
  img->sprite = std::move(sprite);
  img->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  img->color = c;
  return img;
}

// The text fills its parent; a caller that needs margins stretches it again, as the price does.
Text* Label(Scene& scene, const std::string& name, Transform* parent, const std::string& text, float size, Color c,
            TextAnchor align = TextAnchor::MiddleCenter) {
  GameObject* go = NewUIObject(scene, name, parent);
  RectOf(go)->Stretch();
  return ui::AddText(go, text, size, c, align);
}

GameObject* Rack(Scene& scene, const std::string& name, int bowls) {
  GameObject* rack = NewUIObject(scene, name);
  auto* el = rack->AddComponent<LayoutElement>();
  // 330 + 40 = 370, so a card centred in the rack has 20 free above and below it.
  el->preferredHeight = kBowl + 40;
  GameObject* slot = NewUIObject(scene, "Slot", rack->transform());
  RectOf(slot)->Stretch();
  auto* row = slot->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 60;
  row->childAlignment = TextAnchor::MiddleCenter;
  // Without forced expansion the cards stay together in the middle: two take 330 + 60 + 330 = 720
  // across.
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  (void)bowls;
  rack->SetActive(false);
  return rack;
}

// Card, icon inside its frame, lock cover, new-marker and delete button, in the child order the
// list relies on.
GameObject* Bowl(Scene& scene, const std::string& name, BowlKind kind) {
  // These three are loaded on the first call and shared by the bowls made after it; the other
  // sprites are loaded on each call.
  static auto panel = UISprite("Panel", {60, 60, 60, 60});
  static auto lock = UISprite("Lock");
  static auto pink = UISprite("ButtonPink", {40, 40, 40, 40});
  GameObject* bowl = NewUIObject(scene, name);
  RectOf(bowl)->sizeDelta = {kBowl, kBowl};
  // The row reads the preferred size, while sizeDelta sets the rect itself; the two must agree for
  // the card to stay square.
  auto* el = bowl->AddComponent<LayoutElement>();
  el->preferredWidth = el->preferredHeight = kBowl;
  const Color tint = kind == BowlKind::Box   ? Color(1, 0.93f, 0.82f, 1)
                     : kind == BowlKind::Jar ? Color(0.86f, 0.95f, 1, 1)
                                             : kCard;
  AddImage(bowl, panel, tint, true);
  bowl->AddComponent<Button>();

  GameObject* frame = NewUIObject(scene, "IconFrame", bowl->transform());
  // The jar's frame sits lower to make room for its lid: the frame's top is at 4 + 118 = 122 from
  // the card's centre, the lid's centre 18 higher at 140, and its upper edge at 165, level with
  // the card's.
  ui::PlaceAt(frame, {0.5f, 0.5f}, {0, kind == BowlKind::Jar ? 4.0f : 22.0f}, {236, 236});
  GameObject* icon = NewUIObject(scene, "Icon", frame->transform());
  RectOf(icon)->Stretch();
  icon->AddComponent<RawImage>()->raycastTarget = false;
  GameObject* front = NewUIObject(scene, "BowlFront", frame->transform());
  // Negative margins let the front reach 4 past the frame on each side, 244 across against 236.
  RectOf(front)->Stretch(-4, -4, -4, -4);
  // Indexed by the value of BowlKind, so the order here must follow the enum's: sphere, box, jar.
  static const char* fronts[3] = {"BowlSphere", "BowlBox", "BowlJar"};
  AddImage(front, UISprite(fronts[static_cast<int>(kind)]), tint)->raycastTarget = false;
  // Inside the frame so that the bowl's own children keep their order; drawn below it, under the lock.
  GameObject* label = NewUIObject(scene, "NameText", frame->transform());
  ui::PlaceAt(label, {0.5f, 0}, {0, kind == BowlKind::Jar ? -16.0f : -30.0f}, {310, 44});
  Text* caption = label->AddComponent<Text>();
  caption->fontSize = 30;
  caption->color = kInk;
  caption->alignment = TextAnchor::MiddleCenter;
  caption->raycastTarget = false;
  if (kind == BowlKind::Jar) {
    GameObject* lid = NewUIObject(scene, "Lid", frame->transform());
    ui::PlaceAt(lid, {0.5f, 1}, {-14, 18}, {200, 50});
    AddImage(lid, pink, Color(1, 1, 1, 1), true)->raycastTarget = false;
  }

  // The lock cover only dims the card: the slime stays in sight, a small badge says it is locked and
  // the price pill sits under the bowl's rim.
  GameObject* locked = NewUIObject(scene, "LockedPanel", bowl->transform());
  RectOf(locked)->Stretch(8, 8, 8, 8);
  AddImage(locked, panel, Color(0.32f, 0.2f, 0.48f, 0.2f), true);
  // The cover has a button of its own, separate from the card's.
  locked->AddComponent<Button>();
  GameObject* badge = NewUIObject(scene, "LockBadge", locked->transform());
  ui::PlaceAt(badge, {1, 1}, {-40, -40}, {78, 78});
  AddImage(badge, UISprite("Disc"), Color(1, 1, 1, 0.95f))->raycastTarget = false;
  GameObject* lockIcon = NewUIObject(scene, "LockIcon", badge->transform());
  ui::PlaceAt(lockIcon, {0.5f, 0.5f}, {0, 2}, {50, 50});
  AddImage(lockIcon, lock, Color(1, 1, 1, 1))->raycastTarget = false;
  GameObject* buy = NewUIObject(scene, "BuyingButtonIcon", locked->transform());
  ui::PlaceAt(buy, {0.5f, 0}, {0, 92}, {214, 68});
  // The pill and the currency icon are made without sprites; BuildTemplates puts the pill faces
  // and the coin and gem sprites in `links`.
  Image* buyImg = AddImage(buy, nullptr, Color(1, 1, 1, 1), true);
  buyImg->raycastTarget = false;
  buyImg->pixelsPerUnitMultiplier = 1;
  GameObject* unit = NewUIObject(scene, "BuyingElementIcon", buy->transform());
  ui::PlaceAt(unit, {0, 0.5f}, {38, 2}, {48, 48});
  AddImage(unit, nullptr, Color(1, 1, 1, 1))->raycastTarget = false;
  Text* price = Label(scene, "PriceText", buy->transform(), "", 38, Color(1, 1, 1, 1));
  // The left margin starts the price where the currency icon ends: its centre at 38 plus half its
  // width of 48 is 62.
  RectOf(price->gameObject())->Stretch(62, 0, 10, 0);

  GameObject* fresh = NewUIObject(scene, "NewPanel", bowl->transform());
  ui::PlaceAt(fresh, {0, 1}, {70, -30}, {130, 58});
  AddImage(fresh, pink, Color(1, 1, 1, 1), true)->raycastTarget = false;
  Label(scene, "NewText", fresh->transform(), "NEW", 32, Color(1, 1, 1, 1));

  // Delete and send: small discs at the card's top right, each in a touch area of the full touch
  // size that takes the press. Stacked, they reach a little above the card (the delete disc sits
  // on its corner as a badge) and stay clear of each other and of the name under the bowl.
  const float touch = ui::theme().minTouch;
  // Cards in adjoining racks are 20 + 20 = 40 apart, so 39 stays short of the card above.
  constexpr float kAbove = 39;  // within the gap to the rack above
  // `down` is how far the touch area's top lies below the highest position. With a touch size of
  // 120, delete runs from 39 above the card's top to 81 below it, and send, moved down by 120,
  // begins right there. The disc is returned rather than the touch area, so that a sign added to
  // it sits on the visible face.
  auto corner = [&](const char* part, float down, const char* face, Color shade) {
    GameObject* hit = NewUIObject(scene, part, bowl->transform());
    RectTransform* r = ui::PlaceAt(hit, {1, 1}, {8, kAbove - down}, {touch, touch});
    // With the pivot at the top right, the position above places that corner: 8 past the card's
    // right edge.
    r->pivot = {1, 1};
    // Fully transparent, but its raycastTarget is left alone, unlike the disc's, so the whole area
    // can take the press.
    AddImage(hit, nullptr, Color(1, 1, 1, 0), false);
    GameObject* disc = NewUIObject(scene, "Face", hit->transform());
    ui::PlaceAt(disc, {1, 1}, {-42, -42}, {84, 84});
    Image* look = AddImage(disc, UISprite(face, {40, 40, 40, 40}), shade, true);
    look->raycastTarget = false;
    hit->AddComponent<Button>()->targetGraphic = look;  // the disc shows the press
    return disc;
  };
  GameObject* del = corner("DeleteButton", 0, "ButtonPink", Color(1, 0.75f, 0.75f, 1));
  Label(scene, "DeleteText", del->transform(), "x", 54, Color(1, 1, 1, 1))->raycastTarget = false;
  // Below it, "Send this slime": a link that carries the slime to a friend.
  GameObject* plane =
      NewUIObject(scene, "SendIcon", corner("SendButton", touch, "ButtonBlue", Color(1, 1, 1, 1))->transform());
  ui::PlaceAt(plane, {0.5f, 0.5f}, {0, 0}, {56, 56});
  AddImage(plane, UISprite("IconSend"), Color(1, 1, 1, 1))->raycastTarget = false;

  // The slime on the play screen: a green pill where a new slime has its marker (a slime in use is
  // never new). Last child, so it draws over the card.
  GameObject* inUse = NewUIObject(scene, "InUseMark", bowl->transform());
  ui::PlaceAt(inUse, {0, 1}, {92, -30}, {176, 58});
  AddImage(inUse, UISprite("Button", {40, 40, 40, 40}), Color(1, 1, 1, 1), true)->raycastTarget = false;
  Label(scene, "InUseText", inUse->transform(), "IN USE", 30, Color(1, 1, 1, 1))->raycastTarget = false;
  // Of the marks, only this one starts inactive; the lock cover and the new-marker are active
  // inside the inactive bowl.
  inUse->SetActive(false);
  bowl->SetActive(false);
  return bowl;
}

}  // namespace

std::string DisplayName(const std::string& name) {
  // User slimes are known by the prefix alone, and their file name is not shown even when no title
  // is stored.
  if (name.rfind("__user_", 0) == 0) {
    const std::string title = SlimeTitles::Of(name);
    return title.empty() ? "My slime" : title;
  }
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const char ch = name[i];
    // A space goes in only where a capital follows a character that is not one, so "MoonRock" is
    // split before the R while a run such as "DJ" stays whole. The casts are needed because
    // isupper is undefined for negative char values.
    if (i > 0 && std::isupper(static_cast<unsigned char>(ch)) && !std::isupper(static_cast<unsigned char>(name[i - 1])))
      out += ' ';
    out += ch == '_' ? ' ' : ch;
  }
  return out;
}

// Two category keys have a title of their own; other keys are shown unchanged, without the word
// splitting of DisplayName.
std::string Title(const std::string& category) {
  if (category == "User Slimes") return "My Slimes";
  if (category == "GemUnlocks") return "Gem Slimes";
  return category;
}

void BuildTemplates(Scene& scene, Transform* parent, SlimeListLinks& links, std::vector<Ref<GameObject>>& hidden) {
  links.SlimeBowlRack_Single = Rack(scene, "SlimeBowlRack_Single", 1);
  links.SlimeBowlRack_Dual = Rack(scene, "SlimeBowlRack_Dual", 2);
  links.SlimeListObj_Sphere = Bowl(scene, "SlimeListObj_Sphere", BowlKind::Sphere);
  links.SlimeListObj_Box = Bowl(scene, "SlimeListObj_Box", BowlKind::Box);
  links.SlimeListObj_Jar = Bowl(scene, "SlimeListObj_Jar", BowlKind::Jar);
  for (const Ref<GameObject>& t : {links.SlimeBowlRack_Single, links.SlimeBowlRack_Dual, links.SlimeListObj_Sphere,
                                   links.SlimeListObj_Box, links.SlimeListObj_Jar}) {
    // `false` asks not to keep the world position, so the template takes its local placement under
    // the new parent.
    if (parent) t->transform()->SetParent(parent, false);
    t->AddComponent<LayoutElement>()->ignoreLayout = true;
    hidden.push_back(t);
  }
  links.UnlockIcons = {UISprite("Button", {40, 40, 40, 40}), UISprite("ButtonPink", {40, 40, 40, 40}),
                       UISprite("ButtonBlue", {40, 40, 40, 40})};
  links.CoinSprite = UISprite("Coin");
  links.GemSprite = UISprite("Gem");
}

GameObject* BuildNewSlimeBadge(GameObject* button, SlimeListLinks& links) {
  // `links` is left untouched in this case.
  if (!button) return nullptr;
  Image* disc = ui::Picture(
      button, "NewSlimeBadge",
      {.rect = {.anchor = {1, 1}, .pos = {-14, -14}, .size = {78, 78}}, .sprite = "Disc", .color = ui::theme().pink});
  // Neither the disc nor its count takes presses, so the badge does not block the corner of the
  // button it covers.
  disc->raycastTarget = false;
  GameObject* badge = disc->gameObject();
  Text* count = ui::Label(badge, "SlimeAvailableCountText",
                          {.text = "", .size = 44, .color = ui::theme().onButton, .stretch = true});
  count->raycastTarget = false;
  links.NewSlimeBadge = badge;
  links.SlimeAvailableCountText = count;
  badge->SetActive(false);
  return badge;
}

void DecorateContainer(GameObject* container, const std::string& title) {
  if (!container) return;
  // Room for the title, which is drawn at the top of the container itself: the racks start 110
  // down, clear of the 64-size text.
  if (auto* col = container->GetComponent<VerticalLayoutGroup>()) col->padding.top = 110;
  Text* t = container->GetComponent<Text>();
  // An existing Text is reused, so decorating a container again changes its title instead of
  // adding a second one.
  if (!t) t = container->AddComponent<Text>();
  t->text = title;
  t->fontSize = 64;
  t->color = kInk;
  t->alignment = TextAnchor::UpperCenter;
  t->raycastTarget = false;
}

}  // namespace gx::SlimeListView
