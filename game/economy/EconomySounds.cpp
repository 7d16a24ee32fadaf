#include "game/economy/EconomySounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

namespace gx {

EconomySounds* EconomySounds::Instance = nullptr;

void EconomySounds::Awake() {
  Instance = this;
  if (!source) source = gameObject()->GetComponent<AudioSource>();
}

void EconomySounds::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void EconomySounds::Play(const std::string& clip) {
  if (!Instance || !Instance->source) return;
  if (auto c = Assets::Load<AudioClip>("Audio/" + clip)) Instance->source->PlayOneShot(c);
}

}  // namespace gx
