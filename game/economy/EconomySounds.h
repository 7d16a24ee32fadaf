// The economy's sound effects, through the sound manager (which knows the sound switch) when the
// scene gave one, else as one-shots on this component's own source.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace gx {

class AudioSource;
class SoundManager;

class EconomySounds : public ComponentOf<EconomySounds> {
 public:
  static EconomySounds* Instance;
  AudioSource* source = nullptr;  // taken from the object when unset
  Ref<SoundManager> sound;        // the scene's sound manager, wired by the scene

  void Awake() override;
  void OnDestroy() override;

  // Plays "Audio/<clip>" once; silently nothing without a source or clip.
  static void Play(const std::string& clip);
  static void PlayCoinSpawnSound();
  static void PlayGemSpawnSound();
  static void PlayBubbleSound();
  static void PlayBubbleDrownSound();
  static void PlayCoinPickupSound();
  static void PlayGemPickupSound();
  static void PlayNotificationSound();
  // The device vibrates for that long when the player allows vibrations.
  static void Vibrate(int milliseconds);
};

}  // namespace gx
