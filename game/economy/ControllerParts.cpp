#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/common/Utilities.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/EconomySounds.h"
#include "game/economy/Offers.h"
#include "game/economy/TimeDifference.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"

namespace gx::EconomyBuilder {

namespace {

// The offer buttons and the claim buttons of the offer panels lead to the offers.
void WireOfferButtons(GameManager& gm, Offers& offers) {
  auto wire = [&](GameObject* root, const char* name, void (Offers::*call)()) {
    if (auto* b = root ? Utilities::FindRootedComponent<Button>(root, name) : nullptr)
      b->onClick.AddPersistentListener(&offers, [call](Offers& o) { (o.*call)(); });
  };
  wire(gm.DoubleOfferMainButton.get(), "DoubleOfferMainButton", &Offers::OpenDoubleOfferPanel);
  wire(gm.BoostOfferMainButton.get(), "BoostOfferMainButton", &Offers::OpenBoostOfferPanel);
  wire(gm.DoubleOfferPanel.get(), "DoubleOfferClaimButton", &Offers::ClaimDoubleOffer);
  wire(gm.BoostOfferPanel.get(), "BoostOfferClaimButton", &Offers::ClaimBoostOffer);
}

}  // namespace

void BuildController(Scene&, GameObject* controller, SoundManager* sound) {
  auto* offers = controller->AddComponent<Offers>();
  if (GameManager* gm = controller->GetComponent<GameManager>()) WireOfferButtons(*gm, *offers);
  auto* sounds = controller->AddComponent<EconomySounds>();
  sounds->source = controller->AddComponent<AudioSource>();
  sounds->source->outputAudioMixerGroup = SoundManager::EffectsMixer();
  sounds->sound = sound;
  // The gift panel reads the gates without storing a first moment: a gift or spin never taken
  // stays open, and only a claim or a spin starts the wait.
  GameManager::CheckTimeDifference = [](const std::string& key) {
    return TimeDifference::CheckTimeDifference_NoDefaultSave(key);
  };
}

}  // namespace gx::EconomyBuilder
