/*
 * Gives static sound calls to callers that hold no instance: each looks up the manager through
 * Instance at the moment of the call. Coin and gem sounds are silent without a manager, while the
 * bubble and notification sounds then fall back to Play, which needs Instance and its source.
 */
#include "game/economy/EconomySounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "game/shell/SoundManager.h"

namespace gx {

EconomySounds* EconomySounds::Instance = nullptr;

void EconomySounds::Awake() {
  Instance = this;
  if (!source) source = gameObject()->GetComponent<AudioSource>();
}

// A newer instance may have taken over by now; its registration must survive this one's end.
void EconomySounds::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

namespace {
// Null covers both no instance and no manager, so callers need one test.
SoundManager* Manager() { return EconomySounds::Instance ? EconomySounds::Instance->sound.get() : nullptr; }
}  // namespace

void EconomySounds::Play(const std::string& clip) {
  auto c = Assets::Load<AudioClip>("Audio/" + clip);
  if (!c) return;
  if (SoundManager* s = Manager()) return s->PlaySound(c);
  if (Instance && Instance->source) Instance->source->PlayOneShot(c);
}

void EconomySounds::PlayCoinSpawnSound() {
  if (SoundManager* s = Manager()) s->PlayCoinSpawnSound();
}

void EconomySounds::PlayGemSpawnSound() {
  if (SoundManager* s = Manager()) s->PlayGemSpawnSound();
}

void EconomySounds::PlayCoinPickupSound() {
  if (SoundManager* s = Manager()) s->PlayCoinPickupSound();
}

void EconomySounds::PlayGemPickupSound() {
  if (SoundManager* s = Manager()) s->PlayGemPickupSound();
}

void EconomySounds::PlayBubbleSound() {
  if (SoundManager* s = Manager())
    s->PlayBubbleSound();
  else
    Play("Bubble");
}

void EconomySounds::PlayBubbleDrownSound() {
  if (SoundManager* s = Manager())
    s->PlayBubbleDrownSound();
  else
    Play("BubbleDrown");
}

void EconomySounds::PlayNotificationSound() {
  if (SoundManager* s = Manager())
    s->PlayNotificationSound();
  else
    Play("Notification");
}

// Without a manager there is no setting to ask, so nothing vibrates.
void EconomySounds::Vibrate(int milliseconds) {
  if (SoundManager* s = Manager(); s && s->VibrationsEnabled) s->Vibrate(milliseconds);
}

}  // namespace gx
