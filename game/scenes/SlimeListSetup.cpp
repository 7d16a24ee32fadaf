#include "game/scenes/SlimeListSetup.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Utilities.h"
#include "game/economy/SlimeEconomy.h"
#include "game/economy/SlimeUnlocking.h"
#include "game/shell/GameManager.h"
#include "game/shell/RateGame.h"
#include "game/shell/SetViewportTop.h"
#include "game/shell/SoundManager.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"
#include "game/startup/AdvertManager.h"
#include "game/ui/Kit.h"

namespace gx::SlimeListSetup {

namespace {

// The wallet's coin change (gains multiplied while the coin offer runs, payments never), saved.
void AddGoldCoins(int64_t amount) {
  constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (SlimeEconomy::Instance) SlimeEconomy::Instance->AddGoldCoins(static_cast<int>(std::clamp(amount, lo, hi)));
}

std::function<void()> Sound(void (SoundManager::*play)()) {
  return [play] {
    if (SoundManager::instance) (SoundManager::instance->*play)();
  };
}

// A category the selection screen has no container for, after the last one of the catalogue.
GameObject* AddContainer(GameObject* like, const std::string& name) {
  GameObject* c = NewUIObject(name, like->transform()->parent());
  auto* col = c->AddComponent<VerticalLayoutGroup>();
  if (const auto* model = like->GetComponent<VerticalLayoutGroup>()) {
    col->padding = model->padding;
    col->spacing = model->spacing;
    col->childAlignment = model->childAlignment;
    col->childForceExpandHeight = model->childForceExpandHeight;
  }
  c->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  c->transform()->SetSiblingIndex(like->transform()->GetSiblingIndex() + 1);
  return c;
}

}  // namespace

void Build(Scene& scene, GameObject* slimeObject, SlimeSceneLinks& slimeLinks, GameManager& gm) {
  SlimeList* list = slimeObject->AddComponent<SlimeList>();
  SlimeListLinks& l = list->links;
  const Ref<GameObject> selector = gm.SlimeSelectorPanel;

  if (gm.AddSlimeParent) {
    l.AddSlimeParent = gm.AddSlimeParent->gameObject();
    SlimeListView::DecorateContainer(l.AddSlimeParent.get(), SlimeListView::Title("User Slimes"));
  }
  if (gm.PlainParent) l.PlainParent = gm.PlainParent->gameObject();
  GameObject* goo = Utilities::FindRootedObject(selector.get(), "Goo");
  if (goo && !Utilities::FindRootedObject(selector.get(), "Special"))
    gm.SlimeTypeParents.push_back(AddContainer(goo, "Special")->transform());
  for (const Ref<Transform>& t : gm.SlimeTypeParents) {
    if (!t) continue;
    l.SlimeTypeParents.push_back(t->gameObject());
    SlimeListView::DecorateContainer(t->gameObject(), SlimeListView::Title(t->gameObject()->name));
  }
  // The catalogue column's own note stays for when the catalogue cannot be read.
  if (GameObject* column = l.PlainParent ? l.PlainParent->transform()->parent()->gameObject() : nullptr)
    if (column->transform()->childCount() > 0 &&
        column->transform()->GetChild(0)->gameObject()->name == "EmptyPlaceholder")
      l.EmptyListNote = column->transform()->GetChild(0)->gameObject();

  SlimeListView::BuildTemplates(scene, selector ? selector->transform() : nullptr, l, slimeLinks.hiddenAtStart);
  gm.SlimeListObj_Sphere = l.SlimeListObj_Sphere;
  gm.SlimeListObj_Box = l.SlimeListObj_Box;
  gm.SlimeListObj_Jar = l.SlimeListObj_Jar;
  gm.SlimeBowlRack_Single = l.SlimeBowlRack_Single;
  gm.SlimeBowlRack_Dual = l.SlimeBowlRack_Dual;
  gm.UnlockIcons = l.UnlockIcons;
  gm.CoinSprite = l.CoinSprite;
  gm.GemSprite = l.GemSprite;
  l.NewSlimeBadge = gm.NewSlimeBadge;
  l.SlimeAvailableCountText = gm.SlimeAvailableCountText;
  l.SlimeDeletePanel = gm.SlimeDeletePanel;
  // Choosing a slime closes the screen.
  for (const Ref<GameObject>& bowl : {l.SlimeListObj_Sphere, l.SlimeListObj_Box, l.SlimeListObj_Jar})
    bowl->GetComponent<Button>()->onClick.AddPersistentListener(&gm,
                                                                [](GameManager& g) { g.CloseSlimeSelectorPanel(); });

  // A category tab jumps to its category and shows itself selected.
  std::vector<std::pair<std::string, Ref<Button>>> tabs;
  for (const char* c : {"Plain", "Animal", "Planet", "Designs", "Goo"})
    if (Button* tab = Utilities::FindRootedComponent<Button>(selector.get(), std::string(c) + "CategoryTab"))
      tabs.emplace_back(c, tab);
  for (const auto& entry : tabs)
    entry.second->onClick.AddPersistentListener(list, [category = entry.first, tabs](SlimeList& s) {
      s.OnChangeCategory(category);
      for (const auto& [c, t] : tabs)
        if (t) ui::SetTabSelected(t.get(), c == category);
    });
  if (Button* open = Utilities::FindRootedComponent<Button>(gm.MainCanvas.get(), "OpenSlimeSelectorButton"))
    open->onClick.AddPersistentListener(list, [](SlimeList& s) { s.OnShowSlimeSelectionPanel(); });
  if (GameObject* content = Utilities::FindRootedObject(selector.get(), "SlimeListContent"))
    AddSetViewportTop(*selector.get(), {RectOf(content)});

  SlimeListServices& s = list->services;
  const Ref<GameManager> g(&gm);
  s.AddGoldCoins = AddGoldCoins;
  s.SetUIBlur = [g](bool on) {
    if (g) g->SetUIBlur(on);
  };
  s.ShowMessage = [g](const std::string& m) {
    if (g) g->ShowMessage(m);
  };
  s.PlayTapSound = Sound(&SoundManager::PlayTapSound);
  s.PlayBackSound = Sound(&SoundManager::PlayBackSound);
  s.CheckRateBox = [g] {
    if (auto* rate = g ? dynamic_cast<RateGame*>(g->rateGame.get()) : nullptr) rate->CheckRateBox();
  };
  s.IsCurrencyActive = [] { return !SlimeEconomy::Instance || SlimeEconomy::Instance->isCurrencyActive; };
  s.CloseCreationPanel = [g] {
    if (g) g->CloseSlimeCreatorPanel();
  };
  s.AllUnlockedForTesting = [g] { return g && g->AllSlimesUnlockedForTesting; };

  auto* unlocking = slimeObject->AddComponent<SlimeUnlocking>();
  unlocking->SlimeLockedPanelCoin = gm.SlimeLockedPanelCoin;
  unlocking->SlimeLockedPanelGem = gm.SlimeLockedPanelGem;
  UnlockServices& u = unlocking->services;
  u.CoinsCount = [g] { return g ? static_cast<int64_t>(g->wallet.CoinsCount()) : 0; };
  u.GemsCount = [g] { return g ? static_cast<int64_t>(g->wallet.GemsCount()) : 0; };
  u.AddGoldCoins = AddGoldCoins;
  u.SpendGems = [g](int64_t cost) { return g && g->wallet.SpendGems(cost); };
  u.SaveGame = [g] {
    if (g) g->SaveGame();
  };
  u.SetUIBlur = s.SetUIBlur;
  u.ShowMessage = s.ShowMessage;
  u.PanelStore = [g](bool open) {
    if (g) g->PanelStore(open);
  };
  u.PlayTapSound = s.PlayTapSound;
  u.PlayBackSound = s.PlayBackSound;
  u.PlayPurchaseSound = Sound(&SoundManager::PlayPurchaseSound);
  // The advert controller is the main scene's own (MainScene.cpp); it is found when the video is asked for.
  u.ShowRewardedVideo = [](std::function<void()> grant) {
    AdvertManager* ads = AdvertManager::Instance;
    if (!ads) return;
    ads->rewardHandlers[static_cast<size_t>(TypeOfRewardAd::SlimeUnlock)] = std::move(grant);
    ads->PrepareAndShowRewardedVideoType(static_cast<int>(TypeOfRewardAd::SlimeUnlock));
  };
}

}  // namespace gx::SlimeListSetup
