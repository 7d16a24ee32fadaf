// The scene controller's timed offers while the slime is played with: the reminder chime every
// minute, the coin-gain offer (five minutes of tripled coins, bought with a video), the half-minute
// spawn boost with the claim indicator on its button, and the random coin and gem spawners.
// Every one is a staged routine of this component; at most one of each kind runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class CanvasGroup;
class Image;
class ParticleEmitter;

class Offers : public ComponentOf<Offers> {
 public:
  static Offers* Instance;

  float BoostOfferAskWaitPeriod = 60;
  int DoubleCoinOfferPeriod = 300;
  int SpawnBoosterOfferPeriod = 30;
  float CoinSpawnDelay = 20;
  float GemSpawnDelay = 50;
  bool NoCollectablesOrOffersDuringTesting = false;
  // Most collectables one spawn boost makes, and most coins the random spawner lets lie on the slime.
  static constexpr int kBoostSpawnLimit = 50;
  static constexpr int kRandomCoinLimit = 8;

  bool DoubleOfferEnabled = false;
  bool BoostOfferEnabled = false;
  bool isCreating = false;
  RoutineHandle DoubleCoinOfferCR, BoostSpawnOfferButtonCR, SpawnBoostCR, ClaimIndicatorCR;
  RoutineHandle RandomCoinCR, RandomGemCR;

  Ref<GameObject> SlimeSelectorPanel, SlimePainterPanel, SlimeCreatorPanel;
  Ref<GameObject> DoubleOfferMainButton, DoubleOfferOnIndicator;
  Ref<ParticleEmitter> DoubleOfferPS;
  Ref<GameObject> BoostOfferMainButton, CoinIconBtnObj, GemIconBtnObj;
  Ref<Image> BoostOfferClaimTimeLeftCircularFiller;
  Ref<GameObject> boostPanelCoinElements, boostPanelGemElements;

  // Game time when the running coin-gain offer and spawn boost end (for the state file).
  double doubleOfferEndsAt = 0;
  double boostEndsAt = 0;
  int chimes = 0;  // reminder chimes played

  void Awake() override;
  // Play begins: the random spawners start.
  void Start() override;
  void OnDestroy() override;
  void RemapRefs(CloneMap& map) override;

  void SpawnOfferMainLoopInitiate();
  void FullyHideAndStopBoostOfferButton();
  void StartDoubleCoinsOffer();
  void FullyHideDoubleCoinOffer();
  void CheckBoostPanelOfferUI(int identifier);
  void SetTemporarySpawnBoost(int iden);
  void ShowBoostOfferButton();
  void HideBoostOfferButton();
  // Starts both random spawners (play begins); a running one is restarted.
  void StartRandomSpawners();
  // The reward of the booster videos: a spawn boost of coins (0) or gems (1).
  void StartCollectableBoostOffer(int identifier);

  bool AnyPlayPanelOpen() const;
  float DoubleOfferSecondsLeft() const;
  float BoostSecondsLeft() const;

 private:
  Routine ReminderLoop();
  Routine DoubleCoinOffer();
  Routine SpawnBoost(int iden);
  Routine ClaimIndicator();
  Routine HideBoostButtonNextFrame();
  Routine SpawnRandomCoin();
  Routine SpawnRandomGem();
  static void Show(const Ref<GameObject>& go, bool on);
};

}  // namespace gx
