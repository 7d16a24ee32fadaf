// The economy's sound effects (coin and gem spawn and pickup, the drown, the offer chimes), played
// as one-shots on one source. The sound manager takes them over once it is in the scene.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace gx {

class AudioSource;

class EconomySounds : public ComponentOf<EconomySounds> {
 public:
  static EconomySounds* Instance;
  AudioSource* source = nullptr;  // taken from the object when unset

  void Awake() override;
  void OnDestroy() override;

  // Plays "Audio/<clip>" once; silently nothing without a source or clip.
  static void Play(const std::string& clip);
  // Named effects, so that callers say what happens rather than which file plays.
  static void PlayCoinSpawnSound() { Play("Bubble"); }
  static void PlayGemSpawnSound() { Play("Bubble"); }
  static void PlayBubbleSound() { Play("Pop"); }
  static void PlayBubbleDrownSound() { Play("BubbleDrown"); }
  static void PlayCoinPickupSound() { Play("Purchase"); }
  static void PlayGemPickupSound() { Play("Purchase"); }
  static void PlayNotificationSound() { Play("Notification"); }
};

}  // namespace gx
