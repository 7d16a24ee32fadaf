// The spawn-boost and coin-gain offers as the panels see them. The offer routines belong to the
// economy, whose offers component beside the controller fills in `offerCalls`; without them,
// hiding the offers is all there is to do.
#include "engine/core/GameObject.h"
#include "game/shell/GameManager.h"

namespace gx {

void GameManager::FullyHideAndStopBoostOfferButton() {
  if (offerCalls.FullyHideAndStopBoostOfferButton) return offerCalls.FullyHideAndStopBoostOfferButton();
  StopRoutine(BoostSpawnOfferButtonCR);
  if (BoostOfferMainButton) BoostOfferMainButton->SetActive(false);
}

void GameManager::SpawnOfferMainLoopInitiate() {
  // The offer reminder loop starts here (never in testing runs).
  if (NoCollectablesOrOffersDuringTesting) return;
  if (offerCalls.SpawnOfferMainLoopInitiate) offerCalls.SpawnOfferMainLoopInitiate();
}

void GameManager::FullyHideDoubleCoinOffer() {
  if (offerCalls.FullyHideDoubleCoinOffer) return offerCalls.FullyHideDoubleCoinOffer();
  if (DoubleOfferMainButton) DoubleOfferMainButton->SetActive(false);
}

}  // namespace gx
