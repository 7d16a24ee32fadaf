#include "game/startup/AdvertManager.h"

#include "engine/core/Log.h"

namespace gx {

AdvertManager* AdvertManager::Instance = nullptr;

AdvertManager::~AdvertManager() {
  if (Instance == this) Instance = nullptr;
}

void AdvertManager::Awake() { Instance = this; }

void AdvertManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdvertManager::PrepareAndShowRewardedVideoType(int type) {
  if (type < 0 || type >= static_cast<int>(rewardHandlers.size())) {
    Log::Warning("Unknown rewarded video purpose " + std::to_string(type));
    return;
  }
  // A later request replaces a pending one, as a new video would.
  StopRoutine(rewardCR_);
  rewardCR_ = StartRoutine(GrantLater(type));
}

Routine AdvertManager::GrantLater(int type) {
  co_await NextFrame{};
  co_await WaitForSeconds{0.05f};
  if (auto& handler = rewardHandlers[static_cast<size_t>(type)]) handler();
}

}  // namespace gx
