#include "game/scenes/SlimeListSetup.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/SlimeLockedPanels.h"
#include "game/economy/SlimeUnlocking.h"
#include "game/economy/WalletPlaceholder.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"
#include "game/startup/AdvertManager.h"

namespace gx::SlimeListSetup {

namespace {
const Color kInk{0.29f, 0.19f, 0.42f, 1};

std::shared_ptr<Sprite> UISprite(const std::string& name, Vector4 border = {}) {
  auto tex = Assets::Load<Texture2D>("UI/" + name);
  return tex ? Sprite::Create(tex, tex->width(), tex->height(), border) : nullptr;
}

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

Button* SpriteButton(Scene& scene, const std::string& name, Transform* parent, const std::string& sprite,
                     const std::string& caption, float fontSize) {
  GameObject* go = NewUIObject(scene, name, parent);
  Image* img = go->AddComponent<Image>();
  img->sprite = UISprite(sprite, {40, 40, 40, 40});
  img->type = Image::Type::Sliced;
  Label(scene, "Caption", go->transform(), caption, fontSize, Color(1, 1, 1, 1));
  return go->AddComponent<Button>();
}

// A message over everything for 3.5 seconds.
struct MessageBox {
  Ref<GameObject> box;
  Ref<Text> text;
};
}  // namespace

void Build(Scene& scene, GameObject* slimeObject, SlimeSceneLinks& slimeLinks) {
  GameObject* canvasGo = NewUIObject(scene, "ListCanvas");
  canvasGo->AddComponent<Canvas>()->sortingOrder = 5;
  Transform* canvas = canvasGo->transform();

  // Built before the screen, which covers it while shown.
  GameObject* open = NewUIObject(scene, "SlimeListButton", canvas);
  RectTransform* ort = RectOf(open);
  ort->anchorMin = ort->anchorMax = {0, 1};
  ort->anchoredPosition = {200, -110};
  ort->sizeDelta = {340, 130};
  Image* oimg = open->AddComponent<Image>();
  oimg->sprite = UISprite("ButtonPink", {40, 40, 40, 40});
  oimg->type = Image::Type::Sliced;
  Label(scene, "Caption", open->transform(), "Slimes", 54, Color(1, 1, 1, 1));

  GameObject* panel = NewUIObject(scene, "SlimeSelectorPanel", canvas);
  panel->tag = "UIBox";
  RectOf(panel)->Stretch();
  panel->AddComponent<Image>()->color = Color(0.95f, 0.91f, 1, 1);
  Text* title = Label(scene, "Title", panel->transform(), "Choose your slime", 76, kInk);
  RectOf(title->gameObject())->Stretch(40, 1920 - 170, 40, 40);

  Button* close = SpriteButton(scene, "CloseListButton", panel->transform(), "ButtonPink", "x", 60);
  RectTransform* closeRect = RectOf(close->gameObject());
  closeRect->anchorMin = closeRect->anchorMax = {1, 1};
  closeRect->anchoredPosition = {-90, -90};
  closeRect->sizeDelta = {120, 120};
  close->onClick.AddPersistentListener(panel, [](GameObject& p) { p.SetActive(false); });

  GameObject* tabs = NewUIObject(scene, "CategoryTabs", panel->transform());
  RectOf(tabs)->Stretch(20, 1920 - 330, 20, 185);
  auto* grid = tabs->AddComponent<GridLayoutGroup>();
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->cellSize = {250, 66};
  grid->spacing = {10, 10};
  grid->childAlignment = TextAnchor::MiddleCenter;
  GameObject* area = NewUIObject(scene, "ListArea", panel->transform());
  RectOf(area)->Stretch(0, 0, 0, 345);

  SlimeList* list = slimeObject->AddComponent<SlimeList>();
  SlimeListView::Build(scene, area->transform(), list->links, slimeLinks.hiddenAtStart);
  list->links.SlimeDeletePanel = SlimeListView::BuildDeletePanel(scene, canvas);
  const Ref<GameObject> panelRef(panel);
  // Choosing a slime closes the screen.
  for (const Ref<GameObject>& bowl : {list->links.SlimeListObj_Sphere, list->links.SlimeListObj_Box, list->links.SlimeListObj_Jar})
    bowl->GetComponent<Button>()->onClick.AddPersistentListener(panel, [](GameObject& p) { p.SetActive(false); });

  const Ref<SlimeList> listRef(list);
  open->AddComponent<Button>()->onClick.AddListener([panelRef, listRef] {
    if (panelRef) panelRef->SetActive(true);
    if (listRef) listRef->OnShowSlimeSelectionPanel();
  });
  for (const std::string& category : SlimeListView::Categories()) {
    std::string tabName = "Tab_" + category;
    std::erase(tabName, ' ');
    Button* tab = SpriteButton(scene, tabName, tabs->transform(), category == "User Slimes" ? "ButtonPink" : "ButtonBlue",
                               SlimeListView::Title(category), 30);
    tab->onClick.AddListener([listRef, category] {
      if (listRef) listRef->OnChangeCategory(category);
    });
  }

  GameObject* message = NewUIObject(scene, "MessageBox", canvas);
  RectTransform* mrt = RectOf(message);
  mrt->anchorMin = mrt->anchorMax = {0.5f, 0.5f};
  mrt->sizeDelta = {900, 300};
  message->tag = "UIBox";
  Image* mimg = message->AddComponent<Image>();
  mimg->sprite = UISprite("Panel", {60, 60, 60, 60});
  mimg->type = Image::Type::Sliced;
  Text* messageText = Label(scene, "MessageText", message->transform(), "", 46, kInk);
  RectOf(messageText->gameObject())->Stretch(50, 30, 50, 30);
  message->SetActive(false);
  const Ref<GameObject> messageRef(message);
  const Ref<Text> messageTextRef(messageText);
  auto showMessage = [listRef, messageRef, messageTextRef](const std::string& text) {
    Log::Info("Message: " + text);
    if (!messageRef || !messageTextRef || !listRef) return;
    messageTextRef->text = text;
    messageRef->SetActive(true);
    listRef->StartRoutine([](Ref<GameObject> box) -> Routine {
      co_await WaitForSeconds{3.5f};
      if (box) box->SetActive(false);
    }(messageRef));
  };

  WalletPlaceholder::Load();
  list->services.AddGoldCoins = [](int64_t n) { WalletPlaceholder::AddGoldCoins(n); };
  list->services.ShowMessage = showMessage;

  auto* unlocking = slimeObject->AddComponent<SlimeUnlocking>();
  unlocking->SlimeLockedPanelCoin = SlimeLockedPanels::Build(scene, canvas, "SlimeLockedPanelCoin", false);
  unlocking->SlimeLockedPanelGem = SlimeLockedPanels::Build(scene, canvas, "SlimeLockedPanelGem", true);
  UnlockServices& u = unlocking->services;
  u.CoinsCount = [] { return WalletPlaceholder::CoinsCount; };
  u.GemsCount = [] { return WalletPlaceholder::GemsCount; };
  u.AddGoldCoins = [](int64_t n) { WalletPlaceholder::AddGoldCoins(n); };
  u.SetGemsCount = [](int64_t n) { WalletPlaceholder::GemsCount = n; };
  u.SaveGame = [] { WalletPlaceholder::SaveGame(); };
  u.ShowMessage = showMessage;
  u.PanelStore = [showMessage](bool) { showMessage("Not enough coins yet: squish the slime to earn more!"); };
  slimeObject->AddComponent<AdvertManager>();

  slimeLinks.SlimeSelectorPanel = panel;
  slimeLinks.hiddenAtStart.push_back(panel);
}

}  // namespace gx::SlimeListSetup
