#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/EconomySounds.h"
#include "game/economy/Offers.h"
#include "game/economy/TimeDifference.h"
#include "game/shell/GameManager.h"

namespace gx::EconomyBuilder {

void BuildController(Scene&, GameObject* controller) {
  controller->AddComponent<Offers>();
  auto* sounds = controller->AddComponent<EconomySounds>();
  sounds->source = controller->AddComponent<AudioSource>();
  // The gift panel reads the gates without storing a first moment: a gift or spin never taken
  // stays open, and only a claim or a spin starts the wait.
  GameManager::CheckTimeDifference = [](const std::string& key) {
    return TimeDifference::CheckTimeDifference_NoDefaultSave(key);
  };
}

}  // namespace gx::EconomyBuilder
