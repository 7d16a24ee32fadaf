/*
 * Adds the slime list and its unlocking to the slime object and connects both to the scene
 * controller, wallet, sounds and adverts. Build hands the controller's containers to the list's
 * links, has the templates built into the same links, and copies the results back to the
 * controller. Button listeners and service callbacks come last. The callbacks look up or test
 * their targets when called, so one whose target is gone does nothing or returns a plain default.
 */
#include "game/scenes/SlimeListSetup.h"
#include "engine/services/OpenUrl.h"
#include "game/shell/GameConfig.h"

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
  // Coin amounts arrive as 64-bit but the economy takes an int, so out-of-range values stop at the
  // int limits instead of wrapping: 3,000,000,000 becomes 2,147,483,647. Without an economy the
  // change is dropped.
  constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (SlimeEconomy::Instance) SlimeEconomy::Instance->AddGoldCoins(static_cast<int>(std::clamp(amount, lo, hi)));
}

// Wraps a SoundManager member function in a plain callback. The manager is read at each call and
// not at binding, so the callback may be made before the manager exists and stays silent while
// there is none.
std::function<void()> Sound(void (SoundManager::*play)()) {
  return [play] {
    if (SoundManager::instance) (SoundManager::instance->*play)();
  };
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
  // Empty entries are skipped, so positions in the list's links can differ from those in the
  // controller: parents {A, none, B} become {A, B}.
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

  // Has to run before the copies below, which take what it puts into l, and before the listeners
  // on the three bowl templates, which are used unchecked. A missing selector is passed on as a
  // null parent.
  SlimeListView::BuildTemplates(scene, selector ? selector->transform() : nullptr, l, slimeLinks.hiddenAtStart);
  gm.SlimeListObj_Sphere = l.SlimeListObj_Sphere;
  gm.SlimeListObj_Box = l.SlimeListObj_Box;
  gm.SlimeListObj_Jar = l.SlimeListObj_Jar;
  gm.SlimeBowlRack_Single = l.SlimeBowlRack_Single;
  gm.SlimeBowlRack_Dual = l.SlimeBowlRack_Dual;
  gm.UnlockIcons = l.UnlockIcons;
  gm.CoinSprite = l.CoinSprite;
  gm.GemSprite = l.GemSprite;
  // The new-slime badge sits on the play screen's list button, where the player looks for slimes.
  if (GameObject* badge = SlimeListView::BuildNewSlimeBadge(
          Utilities::FindRootedObject(gm.MainCanvas.get(), "OpenSlimeSelectorButton"), l)) {
    gm.NewSlimeBadge = badge;
    gm.SlimeAvailableCountText = l.SlimeAvailableCountText;
    slimeLinks.hiddenAtStart.push_back(badge);
  }
  l.SlimeDeletePanel = gm.SlimeDeletePanel;
  // Choosing a slime closes the screen.
  for (const Ref<GameObject>& bowl : {l.SlimeListObj_Sphere, l.SlimeListObj_Box, l.SlimeListObj_Jar})
    bowl->GetComponent<Button>()->onClick.AddPersistentListener(&gm,
                                                                [](GameManager& g) { g.CloseSlimeSelectorPanel(); });

  // A category tab brings its category's heading into view; the mode selector shows the category
  // and the tab's look.
  for (const char* c : {"Plain", "Animal", "Planet", "Designs", "Goo", "Special"})
    if (Button* tab = Utilities::FindRootedComponent<Button>(selector.get(), std::string(c) + "CategoryTab"))
      tab->onClick.AddPersistentListener(list,
                                         [category = std::string(c)](SlimeList& s) { s.OnChangeCategory(category); });
  if (Button* open = Utilities::FindRootedComponent<Button>(gm.MainCanvas.get(), "OpenSlimeSelectorButton"))
    open->onClick.AddPersistentListener(list, [](SlimeList& s) { s.OnShowSlimeSelectionPanel(); });

  // This hook and the two after it let the controller reach the list. They capture a Ref that is
  // tested on each call, so a hook whose list is gone does nothing.
  gm.RebuildSlimeList = [l = Ref<SlimeList>(list)] {
    if (l) l->CreateSlimeList();
  };
  gm.OnFilenameInputEndEdit = [l = Ref<SlimeList>(list)](const std::string& name) {
    if (l) l->OnFilenameInputEndEdit(name);
  };
  gm.OnSave = [l = Ref<SlimeList>(list)] {
    if (l) l->OnSave();
  };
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
  s.CountInterstitialPress = [shell = ShellLinksRef(gm.shell)] {
    CallShell(shell, &ShellLinks::CountInterstitialPress);
  };
  // With no economy present the currency counts as active; only an existing one can report it as
  // off.
  s.IsCurrencyActive = [] { return !SlimeEconomy::Instance || SlimeEconomy::Instance->isCurrencyActive; };
  s.GameAddress = [] {
    const std::string page = Application::PageAddress();
    return page.empty() ? GameConfig::values().WebGameURL : page;
  };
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
  // Reports false without a controller, so a caller cannot take a missing wallet for a successful
  // payment.
  u.SpendGems = [g](int64_t cost) { return g && g->wallet.SpendGems(cost); };
  u.SaveGame = [g] {
    if (g) g->SaveGame();
  };
  // Copied from the list's services, so the entries of s must be assigned above this point;
  // copying an unset one would leave an empty function here.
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
    // The grant is stored before the video is requested, so it is in place whenever the reward
    // arrives. There is one slot for this reward type: a second request replaces the grant of the
    // first. Without an advert controller the grant is dropped and never runs.
    AdvertManager* ads = AdvertManager::Instance;
    if (!ads) return;
    ads->rewardHandlers[static_cast<size_t>(TypeOfRewardAd::SlimeUnlock)] = std::move(grant);
    ads->PrepareAndShowRewardedVideoType(static_cast<int>(TypeOfRewardAd::SlimeUnlock));
  };
}

}  // namespace gx::SlimeListSetup
