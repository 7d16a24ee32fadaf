#include "game/economy/Offers.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/economy/EconomySounds.h"
#include "game/economy/SlimeEconomy.h"
#include "game/economy/TimeDifference.h"

namespace gx {

Offers* Offers::Instance = nullptr;

void Offers::Awake() { Instance = this; }

void Offers::Start() {
  if (!NoCollectablesOrOffersDuringTesting) StartRandomSpawners();
}

void Offers::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Offers::RemapRefs(CloneMap& map) {
  for (Ref<GameObject>* r : {&SlimeSelectorPanel, &SlimePainterPanel, &SlimeCreatorPanel, &DoubleOfferMainButton,
                             &DoubleOfferOnIndicator, &BoostOfferMainButton, &CoinIconBtnObj, &GemIconBtnObj,
                             &boostPanelCoinElements, &boostPanelGemElements})
    map(*r);
  map(DoubleOfferPS);
  map(BoostOfferClaimTimeLeftCircularFiller);
}

void Offers::Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

bool Offers::AnyPlayPanelOpen() const {
  for (const Ref<GameObject>* p : {&SlimeSelectorPanel, &SlimePainterPanel, &SlimeCreatorPanel})
    if (GameObject* g = p->get(); g && g->activeSelf()) return true;
  return false;
}

float Offers::DoubleOfferSecondsLeft() const {
  return DoubleOfferEnabled ? std::max(0.0f, static_cast<float>(doubleOfferEndsAt - Time::time())) : 0.0f;
}

float Offers::BoostSecondsLeft() const {
  return BoostOfferEnabled ? std::max(0.0f, static_cast<float>(boostEndsAt - Time::time())) : 0.0f;
}

void Offers::SpawnOfferMainLoopInitiate() {
  if (NoCollectablesOrOffersDuringTesting) return;
  StopRoutine(BoostSpawnOfferButtonCR);
  BoostSpawnOfferButtonCR = StartRoutine(ReminderLoop());
}

Routine Offers::ReminderLoop() {
  for (;;) {
    co_await WaitForSeconds{BoostOfferAskWaitPeriod};
    if (!AnyPlayPanelOpen() && !DoubleOfferEnabled && !BoostOfferEnabled) {
      ++chimes;
      EconomySounds::PlayNotificationSound();
    }
  }
}

void Offers::FullyHideAndStopBoostOfferButton() {
  StopRoutine(BoostSpawnOfferButtonCR);
  HideBoostOfferButton();
}

void Offers::HideBoostOfferButton() {
  GameObject* b = BoostOfferMainButton.get();
  if (b && b->activeSelf()) StartRoutine(HideBoostButtonNextFrame());
}

Routine Offers::HideBoostButtonNextFrame() {
  co_await WaitForSeconds{0};
  Show(BoostOfferMainButton, false);
}

void Offers::StartDoubleCoinsOffer() {
  FullyHideAndStopBoostOfferButton();
  StopRoutine(DoubleCoinOfferCR);
  DoubleCoinOfferCR = StartRoutine(DoubleCoinOffer());
}

Routine Offers::DoubleCoinOffer() {
  GameObject* indicator = DoubleOfferOnIndicator.get();
  CanvasGroup* group = indicator ? indicator->GetComponent<CanvasGroup>() : nullptr;
  auto setAlpha = [&](float a) {
    if (group) group->alpha = a;
  };
  auto alpha = [&] { return group ? group->alpha : 0.0f; };
  TimeDifference::SaveCurrentTime("DoubleOfferTimeDifference");
  EconomySounds::Play("DoubleOfferStart");
  DoubleOfferEnabled = true;
  doubleOfferEndsAt = Time::time() + DoubleCoinOfferPeriod + 2.0;
  Show(DoubleOfferOnIndicator, true);
  if (ParticleEmitter* ps = DoubleOfferPS.get()) ps->Play();
  setAlpha(0);
  // Without an opacity group the fades take their steps all the same.
  float shown = 0;
  while (shown < 1) {
    shown += 0.1f;
    setAlpha(shown);
    co_await WaitForSeconds{0.01f};
  }
  setAlpha(1);
  co_await WaitForSeconds{static_cast<float>(DoubleCoinOfferPeriod - 3)};
  if (ParticleEmitter* ps = DoubleOfferPS.get()) ps->Stop();
  co_await WaitForSeconds{5};
  shown = group ? alpha() : 1.0f;
  while (shown > 0) {
    shown -= 0.1f;
    setAlpha(shown);
    co_await WaitForSeconds{0.01f};
  }
  setAlpha(0);
  Show(DoubleOfferOnIndicator, false);
  DoubleOfferEnabled = false;
  SpawnOfferMainLoopInitiate();
}

void Offers::FullyHideDoubleCoinOffer() {
  Show(DoubleOfferMainButton, false);
  Show(DoubleOfferOnIndicator, false);
}

void Offers::CheckBoostPanelOfferUI(int identifier) {
  if (identifier != 0 && identifier != 1) return;
  Show(boostPanelCoinElements, identifier == 0);
  Show(boostPanelGemElements, identifier == 1);
}

void Offers::StartCollectableBoostOffer(int identifier) { SetTemporarySpawnBoost(identifier); }

void Offers::SetTemporarySpawnBoost(int iden) {
  StopRoutine(SpawnBoostCR);
  SpawnBoostCR = StartRoutine(SpawnBoost(iden));
}

Routine Offers::SpawnBoost(int iden) {
  FullyHideDoubleCoinOffer();
  BoostOfferEnabled = true;
  boostEndsAt = Time::time() + SpawnBoosterOfferPeriod + 1.0;
  if (iden == 0 || iden == 1) {
    Show(CoinIconBtnObj, iden == 0);
    Show(GemIconBtnObj, iden == 1);
  }
  int spawned = 0;
  for (int seconds = 0;; ++seconds) {
    if (seconds > SpawnBoosterOfferPeriod) break;
    for (int k = 0; k < 2; ++k) {
      if (spawned < kBoostSpawnLimit && SlimeEconomy::Instance) SlimeEconomy::Instance->SpawnCollectable(iden, true);
      ++spawned;
    }
    co_await WaitForSeconds{1};
  }
  BoostOfferEnabled = false;
  SpawnOfferMainLoopInitiate();
}

void Offers::ShowBoostOfferButton() {
  StopRoutine(ClaimIndicatorCR);
  ClaimIndicatorCR = StartRoutine(ClaimIndicator());
}

Routine Offers::ClaimIndicator() {
  auto fill = [this](float f) {
    if (Image* i = BoostOfferClaimTimeLeftCircularFiller.get()) i->fillAmount = f;
  };
  float left = 1;
  fill(left);
  co_await WaitForSeconds{0.4f};
  while (left > 0) {
    co_await WaitForSeconds{0.01f};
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
    co_await WaitForSeconds{Random::Range(CoinSpawnDelay - 2, CoinSpawnDelay + 3)};
    SlimeEconomy* slime = SlimeEconomy::Instance;
    if (slime && !AnyPlayPanelOpen() && !isCreating && !BoostOfferEnabled &&
        slime->coinsOnSlime.size() <= static_cast<size_t>(kRandomCoinLimit))
      slime->SpawnCollectable(0, false);
  }
}

Routine Offers::SpawnRandomGem() {
  // Random gems are switched off: the spawner keeps its rhythm and never spawns.
  for (;;) co_await WaitForSeconds{Random::Range(GemSpawnDelay - 2, GemSpawnDelay + 3)};
}

}  // namespace gx
