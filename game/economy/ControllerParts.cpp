#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/EconomySounds.h"
#include "game/economy/Offers.h"
#include "game/economy/Wallet.h"

namespace gx::EconomyBuilder {

void BuildController(Scene&, GameObject* controller) {
  controller->AddComponent<Wallet>();
  controller->AddComponent<Offers>();
  auto* sounds = controller->AddComponent<EconomySounds>();
  sounds->source = controller->AddComponent<AudioSource>();
}

}  // namespace gx::EconomyBuilder
