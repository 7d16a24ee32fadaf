// The scene controller's timed offers while the slime is played with: the reminder chime every
// minute, the coin-gain offer (five minutes of tripled coins, bought with a video), the half-minute
// spawn boost with the claim indicator on its button, and the random coin and gem spawners.
// Every one is a staged routine of this component (on the controller's object); their tuning
// values, flags, handles and scene objects are the controller's.
//
// How the player reaches them: the coin-gain button shows in play whenever no offer runs; it opens
// the offer's panel, whose claim button asks for the video. The reminder, each minute of plain play,
// also offers a spawn boost (coins and gems by turns) on its button for the claim indicator's few
// seconds; the button opens the booster panel, whose claim button asks for that video. While an
// offer runs its radial countdown shows: the coin-gain indicator, or the boost button with its ring.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class GameManager;

class Offers : public ComponentOf<Offers> {
 public:
  static Offers* Instance;

  // Most collectables one spawn boost makes, and most coins the random spawner lets lie on the slime.
  static constexpr int kBoostSpawnLimit = 50;
  static constexpr int kRandomCoinLimit = 8;

  RoutineHandle SpawnBoostCR, ClaimIndicatorCR, RandomCoinCR, RandomGemCR;
  // Game time when the running coin-gain offer and spawn boost end (for the state file).
  double doubleOfferEndsAt = 0;
  double boostEndsAt = 0;
  int chimes = 0;        // reminder chimes played
  int offeredBoost = 0;  // the spawn boost the button offers: coins (0) or gems (1)

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The coin-gain button in play while no offer runs.
  void ShowDoubleOfferButton();
  // The boost button offers a spawn boost of that kind until its claim indicator empties.
  void OfferSpawnBoost(int iden);
  // The offer panels as their buttons open them, and their claim buttons (each asks for a video).
  void OpenDoubleOfferPanel();
  void CloseDoubleOfferPanel();
  void ClaimDoubleOffer();
  void OpenBoostOfferPanel();
  void ClaimBoostOffer();
  // What the radial countdowns show: the share of the running offer still to come (0 .. 1).
  float DoubleOfferShareLeft() const;
  float BoostShareLeft() const;
  static constexpr const char* kDoubleOfferFiller = "DoubleOfferTimeLeftCircularFiller";

  // (Re)starts the reminder loop; the first start is when play begins, and starts the spawners.
  void SpawnOfferMainLoopInitiate();
  void FullyHideAndStopBoostOfferButton();
  // The reward of the coin-gain video.
  void StartDoubleCoinsOffer();
  void FullyHideDoubleCoinOffer();
  void CheckBoostPanelOfferUI(int identifier);
  void SetTemporarySpawnBoost(int iden);
  void ShowBoostOfferButton();
  void HideBoostOfferButton();
  // Starts both random spawners; a running one is restarted.
  void StartRandomSpawners();
  // The reward of the booster videos: a spawn boost of coins (0) or gems (1).
  void StartCollectableBoostOffer(int identifier);

  bool AnyPlayPanelOpen() const;
  bool DoubleOfferEnabled() const;
  bool BoostOfferEnabled() const;
  float DoubleOfferSecondsLeft() const;
  float BoostSecondsLeft() const;

 private:
  GameManager* gm() const;
  Routine ReminderLoop();
  Routine DoubleCoinOffer();
  Routine SpawnBoost(int iden);
  Routine ClaimIndicator();
  Routine HideBoostButtonNextFrame();
  Routine SpawnRandomCoin();
  Routine SpawnRandomGem();
  static void Show(const Ref<GameObject>& go, bool on);
  void AskForVideo(int purpose) const;
  void SetBoostButtonClaimable(bool on);
  int nextBoost_ = 0;
};

}  // namespace gx
