/*
 * Runs the double coin offer and the collectable boost as routines on the object that also carries
 * the GameManager. A reminder loop puts a boost on offer at intervals, coin and gem in turn;
 * claiming asks for a video, and the offer itself starts through StartDoubleCoinsOffer or
 * StartCollectableBoostOffer. Each running offer raises a flag on the GameManager, which the
 * countdowns, reminders and random coins all consult. When it ends it lowers the flag and then
 * calls SpawnOfferMainLoopInitiate, which restarts the reminders and restores the buttons.
 */
#include "game/economy/Offers.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/common/Utilities.h"
#include "game/economy/EconomySounds.h"
#include "game/economy/SlimeEconomy.h"
#include "game/economy/TimeDifference.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellHooks.h"

namespace gx {

Offers* Offers::Instance = nullptr;

GameManager* Offers::gm() const { return gameObject()->GetComponent<GameManager>(); }

void Offers::Awake() {
  Instance = this;
  // The controller beside it runs the offers through these.
  if (GameManager* g = gm())
    g->offerCalls = {[this] { SpawnOfferMainLoopInitiate(); }, [this] { FullyHideAndStopBoostOfferButton(); },
                     [this] { FullyHideDoubleCoinOffer(); }};
}

void Offers::Update() {
  const GameManager* g = gm();
  if (!g) return;
  if (g->DoubleOfferEnabled)
    if (GameObject* ind = g->DoubleOfferOnIndicator.get(); ind && ind->activeInHierarchy())
      if (Transform* t = Utilities::FindDeepChild(ind->transform(), kDoubleOfferFiller))
        if (auto* ring = t->gameObject()->GetComponent<Image>()) ring->fillAmount = DoubleOfferShareLeft();
  // While a boost runs its button's ring counts the boost down (the claim indicator is over).
  if (g->BoostOfferEnabled && !ClaimIndicatorCR)
    if (Image* ring = g->BoostOfferClaimTimeLeftCircularFiller.get()) ring->fillAmount = BoostShareLeft();
}

// The total must equal the length DoubleCoinOffer sets, period + 2, or the ring would not start
// full. With a period of 60, 31 seconds left of 62 fill half of it.
float Offers::DoubleOfferShareLeft() const {
  const GameManager* g = gm();
  const float total = g ? static_cast<float>(g->DoubleCoinOfferPeriod) + 2.0f : 0;
  return total > 0 ? std::clamp(DoubleOfferSecondsLeft() / total, 0.0f, 1.0f) : 0;
}

float Offers::BoostShareLeft() const {
  const GameManager* g = gm();
  const float total = g ? static_cast<float>(g->SpawnBoosterOfferPeriod) + 1.0f : 0;
  return total > 0 ? std::clamp(BoostSecondsLeft() / total, 0.0f, 1.0f) : 0;
}

void Offers::AskForVideo(int purpose) {
  // With no video hook set the request is dropped and no offer starts.
  if (ShellHooks::calls().ShowRewardedVideo) ShellHooks::calls().ShowRewardedVideo(purpose);
}

void Offers::ShowDoubleOfferButton() {
  GameManager* g = gm();
  if (!g || g->DoubleOfferEnabled || g->BoostOfferEnabled) return;
  Show(g->DoubleOfferMainButton, true);
}

void Offers::OpenDoubleOfferPanel() {
  GameManager* g = gm();
  if (!g || !g->DoubleOfferPanel) return;
  g->SetUIBlur(true);
  Show(g->DoubleOfferPanel, true);
}

void Offers::CloseDoubleOfferPanel() {
  GameManager* g = gm();
  // A panel that is already closed returns here, so a stray call can't take away a blur that
  // something else has put up.
  if (!g || !g->DoubleOfferPanel || !g->DoubleOfferPanel->activeSelf()) return;
  g->SetUIBlur(false);
  Show(g->DoubleOfferPanel, false);
}

void Offers::ClaimDoubleOffer() {
  CloseDoubleOfferPanel();
  AskForVideo(4);  // DoubleGainOffer: the reward starts the offer
}

// Kind 0 is coins and 1 is gems; other values are ignored. The kind is remembered because the
// panel and the claim come later and read it from offeredBoost.
void Offers::OfferSpawnBoost(int iden) {
  GameManager* g = gm();
  if (!g || (iden != 0 && iden != 1)) return;
  offeredBoost = iden;
  Show(g->CoinIconBtnObj, iden == 0);
  Show(g->GemIconBtnObj, iden == 1);
  SetBoostButtonClaimable(true);
  Show(g->BoostOfferMainButton, true);
  ShowBoostOfferButton();
}

void Offers::SetBoostButtonClaimable(bool on) {
  if (GameObject* b = gm() ? gm()->BoostOfferMainButton.get() : nullptr)
    if (auto* button = b->GetComponent<Button>()) button->interactable = on;
}

void Offers::OpenBoostOfferPanel() {
  // The shell opens the panel and hides the button; the panel shows the kind on offer.
  StopRoutine(ClaimIndicatorCR);
  CheckBoostPanelOfferUI(offeredBoost);
}

void Offers::ClaimBoostOffer() {
  if (GameManager* g = gm()) g->PanelBoosterOffer(false);
  AskForVideo(offeredBoost == 1 ? 3 : 2);  // GemBoosterOffer or CoinBoosterOffer
}

void Offers::OnDestroy() {
  // The calls set in Awake capture this object, so they must go before it does.
  if (GameManager* g = gm()) g->offerCalls = {};
  // Clears the pointer only if it is still this object's, so a newer instance stays in place.
  if (Instance == this) Instance = nullptr;
}

void Offers::Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Reminders and random coins both hold back while one of these three panels is open.
bool Offers::AnyPlayPanelOpen() const {
  const GameManager* g = gm();
  if (!g) return false;
  for (const Ref<GameObject>* p : {&g->SlimeSelectorPanel, &g->SlimePainterPanel, &g->SlimeCreatorPanel})
    if (GameObject* o = p->get(); o && o->activeSelf()) return true;
  return false;
}

bool Offers::DoubleOfferEnabled() const { return gm() && gm()->DoubleOfferEnabled; }

bool Offers::BoostOfferEnabled() const { return gm() && gm()->BoostOfferEnabled; }

// Gives 0 whenever the flag is down, whatever end time was left over from an earlier offer.
float Offers::DoubleOfferSecondsLeft() const {
  return DoubleOfferEnabled() ? std::max(0.0f, static_cast<float>(doubleOfferEndsAt - Time::time())) : 0.0f;
}

float Offers::BoostSecondsLeft() const {
  return BoostOfferEnabled() ? std::max(0.0f, static_cast<float>(boostEndsAt - Time::time())) : 0.0f;
}

void Offers::SpawnOfferMainLoopInitiate() {
  GameManager* g = gm();
  if (!g || g->NoCollectablesOrOffersDuringTesting) return;
  // This is called each time play resumes, so the old loop is stopped first. Only one reminder
  // loop runs, and its wait starts again from the beginning.
  StopRoutine(g->BoostSpawnOfferButtonCR);
  g->BoostSpawnOfferButtonCR = StartRoutine(ReminderLoop());
  // Play begins the first time the loop starts (the selector closes): the spawners start with it.
  if (!RandomCoinCR) StartRandomSpawners();
  // Back in play: what a panel hid comes back, the running offers' countdowns among it.
  ShowDoubleOfferButton();
  // The flags tell what is still running, so an offer hidden by FullyHideDoubleCoinOffer gets its
  // countdown back here.
  if (g->DoubleOfferEnabled) Show(g->DoubleOfferOnIndicator, true);
  if (g->BoostOfferEnabled) Show(g->BoostOfferMainButton, true);
}

Routine Offers::ReminderLoop() {
  for (;;) {
    // The period is read anew each round. A round that finds a panel open or an offer running is
    // skipped, and the next chance comes a full period later.
    co_await WaitForSeconds{gm()->BoostOfferAskWaitPeriod};
    if (!AnyPlayPanelOpen() && !DoubleOfferEnabled() && !BoostOfferEnabled()) {
      ++chimes;
      EconomySounds::PlayNotificationSound();
      OfferSpawnBoost(nextBoost_);
      // Switches between 0 and 1, and only after an offer was made, so a skipped round doesn't
      // lose its kind.
      nextBoost_ = 1 - nextBoost_;
    }
  }
}

void Offers::FullyHideAndStopBoostOfferButton() {
  if (GameManager* g = gm()) StopRoutine(g->BoostSpawnOfferButtonCR);
  HideBoostOfferButton();
}

void Offers::HideBoostOfferButton() {
  GameObject* b = gm() ? gm()->BoostOfferMainButton.get() : nullptr;
  // The button goes off a step later, in a routine of its own; code that shows it again in the
  // same frame will still see it hidden.
  if (b && b->activeSelf()) StartRoutine(HideBoostButtonNextFrame());
}

Routine Offers::HideBoostButtonNextFrame() {
  co_await WaitForSeconds{0};
  Show(gm()->BoostOfferMainButton, false);
}

void Offers::StartDoubleCoinsOffer() {
  GameManager* g = gm();
  if (!g) return;
  FullyHideAndStopBoostOfferButton();
  // A second start replaces the first, so the offer begins again at full length instead of two
  // running side by side.
  StopRoutine(g->DoubleCoinOfferCR);
  g->DoubleCoinOfferCR = StartRoutine(DoubleCoinOffer());
}

Routine Offers::DoubleCoinOffer() {
  GameManager& g = *gm();
  GameObject* indicator = g.DoubleOfferOnIndicator.get();
  CanvasGroup* group = indicator ? indicator->GetComponent<CanvasGroup>() : nullptr;
  auto setAlpha = [&](float a) {
    if (group) group->alpha = a;
  };
  TimeDifference::SaveCurrentTime("DoubleOfferTimeDifference");
  EconomySounds::Play("DoubleOfferStart");
  g.DoubleOfferEnabled = true;
  // The two long waits below add up to (period - 3) + 5, which is period + 2. The fades come on
  // top, so the countdown reaches 0 shortly before the flag falls.
  doubleOfferEndsAt = Time::time() + static_cast<float>(g.DoubleCoinOfferPeriod) + 2.0;
  Show(g.DoubleOfferMainButton, false);  // taken: its countdown shows instead
  Show(g.DoubleOfferOnIndicator, true);
  if (ParticleEmitter* ps = g.DoubleOfferPS.get()) ps->Play();
  setAlpha(0);
  // Without an opacity group the fades take their steps all the same.
  float shown = 0;
  while (shown < 1) {
    shown += 0.1f;
    setAlpha(shown);
    co_await WaitForSeconds{0.01f};
  }
  // Steps of 0.1f need not add up to exactly 1, so the end value is set outright.
  setAlpha(1);
  co_await WaitForSeconds{static_cast<float>(g.DoubleCoinOfferPeriod - 3)};
  // The particles stop five seconds before the fade begins, leaving the last ones time to die out.
  if (ParticleEmitter* ps = g.DoubleOfferPS.get()) ps->Stop();
  co_await WaitForSeconds{5};
  shown = group ? group->alpha : 1.0f;
  while (shown > 0) {
    shown -= 0.1f;
    setAlpha(shown);
    co_await WaitForSeconds{0.01f};
  }
  setAlpha(0);
  Show(g.DoubleOfferOnIndicator, false);
  // The flag must fall before the next call: SpawnOfferMainLoopInitiate would otherwise show the
  // indicator again and keep the offer button hidden.
  g.DoubleOfferEnabled = false;
  SpawnOfferMainLoopInitiate();
}

// Hides the views only. The flag and the routine go on, so a running offer keeps counting unseen.
void Offers::FullyHideDoubleCoinOffer() {
  if (GameManager* g = gm()) {
    Show(g->DoubleOfferMainButton, false);
    Show(g->DoubleOfferOnIndicator, false);
  }
}

void Offers::CheckBoostPanelOfferUI(int identifier) {
  GameManager* g = gm();
  if (!g || (identifier != 0 && identifier != 1)) return;
  Show(g->boostPanelCoinElements, identifier == 0);
  Show(g->boostPanelGemElements, identifier == 1);
}

void Offers::StartCollectableBoostOffer(int identifier) { SetTemporarySpawnBoost(identifier); }

void Offers::SetTemporarySpawnBoost(int iden) {
  // A new boost replaces a running one and gets its own full time.
  StopRoutine(SpawnBoostCR);
  SpawnBoostCR = StartRoutine(SpawnBoost(iden));
}

Routine Offers::SpawnBoost(int iden) {
  GameManager& g = *gm();
  FullyHideDoubleCoinOffer();
  g.BoostOfferEnabled = true;
  // The loop below runs from 0 through the period, so it waits period + 1 seconds; BoostShareLeft
  // uses the same total.
  boostEndsAt = Time::time() + static_cast<float>(g.SpawnBoosterOfferPeriod) + 1.0;
  if (iden == 0 || iden == 1) {
    Show(g.CoinIconBtnObj, iden == 0);
    Show(g.GemIconBtnObj, iden == 1);
  }
  // The button stays as the running boost's countdown, not to be pressed again.
  StopRoutine(ClaimIndicatorCR);
  SetBoostButtonClaimable(false);
  Show(g.BoostOfferMainButton, true);
  int spawned = 0;
  // Two tries a second: a period of 30 gives 31 rounds and 62 tries. The counter counts tries, not
  // collectables made, and spawning stops at kBoostSpawnLimit while the countdown goes on.
  for (int seconds = 0; seconds <= g.SpawnBoosterOfferPeriod; ++seconds) {
    for (int k = 0; k < 2; ++k) {
      if (spawned < kBoostSpawnLimit && SlimeEconomy::Instance) SlimeEconomy::Instance->SpawnCollectable(iden, true);
      ++spawned;
    }
    co_await WaitForSeconds{1};
  }
  // Lowered before the reminders restart, or the button hidden on the next line would be shown
  // again.
  g.BoostOfferEnabled = false;
  Show(g.BoostOfferMainButton, false);
  SetBoostButtonClaimable(true);
  SpawnOfferMainLoopInitiate();
}

void Offers::ShowBoostOfferButton() {
  StopRoutine(ClaimIndicatorCR);
  ClaimIndicatorCR = StartRoutine(ClaimIndicator());
}

// Drains the ring while an offer waits to be claimed, then hides the button. OpenBoostOfferPanel
// and SpawnBoost stop it early, which leaves the ring to the boost's own countdown.
Routine Offers::ClaimIndicator() {
  auto fill = [this](float f) {
    if (Image* i = gm()->BoostOfferClaimTimeLeftCircularFiller.get()) i->fillAmount = f;
  };
  float left = 1;
  fill(left);
  co_await WaitForSeconds{0.4f};
  while (left > 0) {
    co_await WaitForSeconds{0.01f};
    // About 200 steps empty the ring. Each waits 0.01 s and then a further frame, so it takes over
    // two seconds, and longer at a low frame rate.
    left -= 0.005f;
    fill(left);
    co_await NextFrame{};
  }
  fill(0);
  HideBoostOfferButton();
}

void Offers::StartRandomSpawners() {
  StopRoutine(RandomCoinCR);
  StopRoutine(RandomGemCR);
  RandomCoinCR = StartRoutine(SpawnRandomCoin());
  RandomGemCR = StartRoutine(SpawnRandomGem());
}

Routine Offers::SpawnRandomCoin() {
  for (;;) {
    const float centre = gm()->CoinSpawnDelay;
    // The wait varies around the delay: 10 gives between 8 and 13 seconds.
    co_await WaitForSeconds{Random::Range(centre - 2, centre + 3)};
    SlimeEconomy* slime = SlimeEconomy::Instance;
    // A turn that falls in an open panel, a creation or a boost is dropped, not made up later.
    if (slime && !AnyPlayPanelOpen() && !gm()->isCreating && !BoostOfferEnabled() &&
        slime->coinsOnSlime.size() <= static_cast<size_t>(kRandomCoinLimit))
      slime->SpawnCollectable(0, false);
  }
}

Routine Offers::SpawnRandomGem() {
  // Random gems are switched off: the spawner keeps its rhythm and never spawns.
  for (;;) {
    const float centre = gm()->GemSpawnDelay;
    co_await WaitForSeconds{Random::Range(centre - 2, centre + 3)};
  }
}

}  // namespace gx
