/*
 * Puts the economy's objects into a scene and wires them together. Build sets up the controller
 * through EconomyBuilder, then adds two counters, a message line and a gift panel to the canvas.
 * WalletLabels polls the wallet to fill the counters, and their icons serve as the target point
 * handed to SlimeEconomy. Text from the gift panel's contents goes to MessageLine, and the panel's
 * buttons refresh those contents whenever it opens or closes.
 */
#include "game/scenes/EconomyShell.h"

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/SlimeEconomy.h"
#include "game/economy/Wallet.h"

namespace gx::EconomyShell {

namespace {

const Color kInk{0.32f, 0.2f, 0.42f, 1};

// Returns null when the texture doesn't load, so the image is then left without a sprite.
std::shared_ptr<Sprite> SpriteOf(const std::string& path) {
  auto tex = Assets::Load<Texture2D>(path);
  return tex ? Sprite::Create(tex) : nullptr;
}

// Both anchors share one point of the parent, so `size` is the element's real size and doesn't
// grow with the parent. `pos` is the offset from that point.
RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectOf(go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

Text* AddText(GameObject* go, float size, TextAnchor align, Color color) {
  Text* t = go->AddComponent<Text>();
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  // Labels let touches through, so the X on the close button doesn't take the press from the
  // button.
  t->raycastTarget = false;
  return t;
}

// The counters show the wallet every tenth frame, as plain decimal numbers.
class WalletLabels : public ComponentOf<WalletLabels> {
 public:
  Ref<Text> coins, gems;
  // Polling means a change in the wallet can take up to ten frames to show. Until there is a
  // wallet the labels keep the text they have.
  void LateUpdate() override {
    const Wallet* w = Wallet::Instance;
    if (!w || Time::frameCount() % 10 != 0) return;
    if (Text* t = coins.get()) t->text = std::to_string(w->CoinsCount);
    if (Text* t = gems.get()) t->text = std::to_string(w->GemsCount);
  }
  // Passes both references through the map, so that a cloned component can point at the cloned
  // labels.
  void RemapRefs(CloneMap& map) override {
    map(coins);
    map(gems);
  }
};

// A 3.5 s message line over everything.
class MessageLine : public ComponentOf<MessageLine> {
 public:
  Ref<Text> label;
  RoutineHandle GenericDialogCR;
  // The earlier routine is stopped first, or its wait would hide the new text too soon: with
  // messages at 0 s and 2 s, the second stays until 5.5 s instead of vanishing at 3.5 s.
  void Show(const std::string& message) {
    StopRoutine(GenericDialogCR);
    GenericDialogCR = StartRoutine(ShowFor(message));
  }

 private:
  // The message is taken by value because the routine lives on after Show's caller has returned
  // and its string may be gone.
  Routine ShowFor(std::string message) {
    Text* t = label.get();
    if (!t) co_return;
    t->text = message;
    t->gameObject()->SetActive(true);
    co_await WaitForSeconds{3.5f};
    // The label is looked up again, since it may have been destroyed during the wait.
    if ((t = label.get())) t->gameObject()->SetActive(false);
  }
};

// Returns the icon and hands the text back through `label`. `x` is the share of the canvas's width
// at which the bar hangs from the top edge.
Image* Counter(Scene& scene, Transform* canvas, const char* name, float x, const char* icon, Text*& label) {
  GameObject* bar = NewUIObject(scene, name, canvas);
  Place(bar, {x, 1}, {0, -90}, {400, 110});
  Image* back = bar->AddComponent<Image>();
  back->sprite = SpriteOf("UI/Panel");
  back->type = Image::Type::Sliced;
  back->color = {1, 1, 1, 0.92f};
  back->raycastTarget = false;
  GameObject* ic = NewUIObject(scene, std::string(name) + "Icon", bar->transform());
  Place(ic, {0, 0.5f}, {60, 0}, {96, 96});
  Image* img = ic->AddComponent<Image>();
  img->sprite = SpriteOf(icon);
  img->raycastTarget = false;
  GameObject* text = NewUIObject(scene, std::string(name) + "Text", bar->transform());
  // With centred pivots the icon covers 12 to 108 of the bar's 400 units and this box 100 to 380,
  // so the centred number stays clear of the icon.
  Place(text, {0.5f, 0.5f}, {40, 0}, {280, 100});
  label = AddText(text, 60, TextAnchor::MiddleCenter, kInk);
  return img;
}

}  // namespace

void Build(Scene& scene, GameObject* slime, Transform* canvas) {
  GameObject* controller = scene.CreateGameObject("GameManager");
  EconomyBuilder::BuildController(scene, controller);
  EconomyBuilder::BuildCollectables(scene, slime);

  Text* coins = nullptr;
  Text* gems = nullptr;
  Image* coinIcon = Counter(scene, canvas, "CoinsBar", 0.22f, "UI/Coin", coins);
  Image* gemIcon = Counter(scene, canvas, "GemsBar", 0.78f, "UI/Gem", gems);
  auto* labels = controller->AddComponent<WalletLabels>();
  labels->coins = coins;
  labels->gems = gems;
  // Collected coins and gems fly to the counters' icons.
  Ref<Image> coinRef(coinIcon), gemRef(gemIcon);
  // The slime must have its SlimeEconomy by now, as the result is used untested. The function
  // holds references, not pointers: if an icon has been destroyed it returns (0, 0).
  slime->GetComponent<SlimeEconomy>()->counterScreenPoint = [coinRef, gemRef](bool gem) {
    Image* icon = (gem ? gemRef : coinRef).get();
    const Vector3 p = icon ? icon->transform()->position() : Vector3{};
    return Vector2{p.x, p.y};
  };

  GameObject* msg = NewUIObject(scene, "MessageText", canvas);
  Place(msg, {0.5f, 0.5f}, {0, -820}, {1000, 120});
  // Sits on the controller, not on the text object, which is switched off between messages and
  // couldn't run the routine that shows the next one.
  auto* line = controller->AddComponent<MessageLine>();
  line->label = AddText(msg, 50, TextAnchor::MiddleCenter, kInk);
  msg->SetActive(false);

  GameObject* panel = NewUIObject(scene, "GiftPanel", canvas);
  // GameStateJson finds open panels by this tag and lists them under activePanels.
  panel->tag = "UIBox";
  RectOf(panel)->Stretch();
  Image* shade = panel->AddComponent<Image>();
  shade->color = {0.18f, 0.1f, 0.26f, 0.55f};
  GameObject* card = NewUIObject(scene, "GiftCard", panel->transform());
  Place(card, {0.5f, 0.5f}, {0, 0}, {980, 1500});
  Image* cardImg = card->AddComponent<Image>();
  cardImg->sprite = SpriteOf("UI/Panel");
  cardImg->type = Image::Type::Sliced;
  // The contents keep `line` as a plain pointer, so it must live as long as they can send
  // messages. Both button handlers below hold their own copy of `parts`.
  auto parts = EconomyBuilder::BuildGiftPanelContents(scene, card->transform(),
                                                      [line](const std::string& m) { line->Show(m); });
  GameObject* close = NewUIObject(scene, "GiftCloseButton", card->transform());
  Place(close, {1, 1}, {-60, -60}, {96, 96});
  Image* x = close->AddComponent<Image>();
  x->sprite = SpriteOf("UI/ButtonPink");
  auto* closeButton = close->AddComponent<Button>();
  closeButton->targetGraphic = x;
  GameObject* xLabel = NewUIObject(scene, "Label", close->transform());
  RectOf(xLabel)->Stretch();
  AddText(xLabel, 56, TextAnchor::MiddleCenter, Color::white())->text = "X";
  panel->SetActive(false);

  GameObject* open = NewUIObject(scene, "GiftButton", canvas);
  Place(open, {1, 1}, {-90, -240}, {140, 140});
  Image* gift = open->AddComponent<Image>();
  gift->sprite = SpriteOf("UI/Gift");
  auto* openButton = open->AddComponent<Button>();
  openButton->targetGraphic = gift;
  Ref<GameObject> panelRef(panel);
  // The contents are refreshed before the panel is switched on, so it never appears with old
  // values. Closing refreshes too, with false in place of true.
  openButton->onClick.AddPersistentListener([panelRef, parts] {
    EconomyBuilder::RefreshGiftPanel(parts, true);
    if (GameObject* p = panelRef.get()) {
      p->transform()->SetAsLastSibling();  // over every other panel and button
      p->SetActive(true);
    }
  });
  closeButton->onClick.AddPersistentListener([panelRef, parts] {
    EconomyBuilder::RefreshGiftPanel(parts, false);
    if (GameObject* p = panelRef.get()) p->SetActive(false);
  });
}

}  // namespace gx::EconomyShell
