// The sound effects, music and vibration switches, and the game's one player of short effects.
// The three switches are kept in the settings store ("Sounds", "Vibrations", "Music"); effects off
// mutes the effect source and pulls the effects mixer ("SFXVolume") to -80 dB, which silences
// every source routed through it. Music is off at every start, whatever was stored.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace gx {

class SoundManager : public ComponentOf<SoundManager> {
 public:
  static SoundManager* instance;

  static constexpr float kEffectsOnDb = 0;
  static constexpr float kEffectsOffDb = -80;
  static constexpr float kMusicVolume = 0.4f;
  static constexpr int kVibrationAmplitude = 50;
  static constexpr int64_t kVibrationSampleMs = 250;

  Ref<Toggle> m_Toggle;        // sound effects
  Ref<Toggle> Vib_Toggle;      // vibration
  Ref<Toggle> mus_Toggle;      // music
  Ref<AudioSource> this_;      // every effect, one-shot
  Ref<AudioSource> music_src;  // the background music loop
  std::shared_ptr<AudioMixer> MasterSFXMixer;

  std::shared_ptr<AudioClip> Tap, Back, Purchase, ScreenshotSound, CameraClickSound, SwooshSound, Bubble, BubbleDrown,
      GemSpawn, CoinSpawn, CoinPickup, GemPickup, Notification, DoubleOfferStart, BoostOfferStart, SlimeReady,
      Celebrate;

  bool VibrationsEnabled = false;

  ~SoundManager() override;
  void Awake() override;
  void OnDestroy() override;
  void RemapRefs(CloneMap& map) override;

  // Bound to the three toggles.
  void ToggleValueChanged(bool change);
  void ToggleValueChangedVibrations(bool changed);
  void ToggleValueChangedMusic(bool changed);

  void PlayTapSound();
  void PlayBackSound();
  void PlayPurchaseSound();
  void PlayScreenshotSound();
  void PlayCameraClickSound();
  void PlaySwooshSound();
  void PlayBubbleSound();
  void PlayBubbleDrownSound();
  void PlayNotificationSound();
  void PlaySound(const std::shared_ptr<AudioClip>& clip);
  // Collectables spawn and are picked up silently apart from the bubble sounds.
  void PlayGemSpawnSound() {}
  void PlayCoinSpawnSound() {}
  void PlayCoinPickupSound() {}
  void PlayGemPickupSound() {}

  void Vibrate(int64_t durationInMs);

  // The effects mixer every effect source of the game is routed through (made on first use).
  static std::shared_ptr<AudioMixer> EffectsMixer();

 private:
  void SetEffects(bool on);
  void SetMusic(bool on);
};

// Scene set-up: a SoundManager on `host` with its two sources (children "SFXSource" and
// "MusicSource"), the effects mixer and every clip loaded from "Audio/<name>". The toggles are
// wired afterwards with WireSoundToggles.
SoundManager* AddSoundManager(GameObject& host);
// Points the manager at the three toggles, sets them to its state without notifying, and binds
// their changes to the handlers.
void WireSoundToggles(SoundManager& sound, Toggle* effects, Toggle* vibration, Toggle* music);

}  // namespace gx
