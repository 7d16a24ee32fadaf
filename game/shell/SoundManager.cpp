/*
 * Keeps the effects, vibration and music switches and plays the short effects through one source.
 * AddSoundManager builds the two sources and loads the clips; WireSoundToggles comes later, once
 * the toggles exist, and sends their changes to the ToggleValueChanged handlers. Each handler
 * stores the choice and then applies it to the sources, the mixer or the vibration flag. Awake
 * publishes the manager as the shared instance and restores the stored effects and vibration
 * choices.
 */
#include "game/shell/SoundManager.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/services/Vibration.h"

namespace gx {

SoundManager* SoundManager::instance = nullptr;

namespace {
constexpr const char* kSoundsKey = "Sounds";
constexpr const char* kVibrationsKey = "Vibrations";
constexpr const char* kMusicKey = "Music";
constexpr const char* kVolumeParameter = "SFXVolume";

void SetToggle(const Ref<Toggle>& t, bool on) {
  if (t) t->SetIsOnWithoutNotify(on);
}
}  // namespace

SoundManager::~SoundManager() {
  // Another manager may have taken over the instance in its own Awake, so the pointer is cleared
  // only while it still names this one.
  if (instance == this) instance = nullptr;
}

std::shared_ptr<AudioMixer> SoundManager::EffectsMixer() {
  // Made on the first call and shared by later ones, so a level set here reaches every source
  // routed to it.
  static auto mixer = std::make_shared<AudioMixer>("MasterSFXMixer", kVolumeParameter);
  return mixer;
}

void SoundManager::Awake() {
  instance = this;
  if (!MasterSFXMixer) MasterSFXMixer = EffectsMixer();
  // With nothing stored, effects default to on (1), while vibration below defaults to off (0).
  bool effects = Settings::GetInt(kSoundsKey, 1) == 1;
  SetEffects(effects);
  SetToggle(m_Toggle, effects);
  VibrationsEnabled = Settings::GetInt(kVibrationsKey, 0) == 1;
  SetToggle(Vib_Toggle, VibrationsEnabled);
  // Every run starts without music, whatever was stored.
  SetMusic(false);
  SetToggle(mus_Toggle, false);
}

void SoundManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SoundManager::RemapRefs(CloneMap& map) {
  // Only references to scene components go through the map; the mixer and the clips are left out.
  map(m_Toggle);
  map(Vib_Toggle);
  map(mus_Toggle);
  map(this_);
  map(music_src);
}

void SoundManager::SetEffects(bool on) {
  if (this_) this_->volume = on ? 1.0f : 0.0f;
  if (MasterSFXMixer) MasterSFXMixer->SetFloat(kVolumeParameter, on ? kEffectsOnDb : kEffectsOffDb);
}

void SoundManager::SetMusic(bool on) {
  if (!music_src) return;
  music_src->volume = on ? kMusicVolume : 0.0f;
  // Switching off just drops the volume to 0 and does not stop the loop, so Play is needed only
  // when the source is not already running.
  if (on && music_src->clip && !music_src->isPlaying()) music_src->Play();
}

void SoundManager::ToggleValueChanged(bool change) {
  Settings::SetInt(kSoundsKey, change ? 1 : 0);
  // Applied before the tap, which would otherwise be played at volume 0 and -80 dB.
  SetEffects(change);
  if (change) PlayTapSound();
}

void SoundManager::ToggleValueChangedVibrations(bool changed) {
  Settings::SetInt(kVibrationsKey, changed ? 1 : 0);
  // Vibrate checks this flag, so it has to be set before the 250 ms sample below.
  VibrationsEnabled = changed;
  if (changed) Vibrate(kVibrationSampleMs);
}

void SoundManager::ToggleValueChangedMusic(bool changed) {
  Settings::SetInt(kMusicKey, changed ? 1 : 0);
  SetMusic(changed);
  if (changed) PlayTapSound();
}

void SoundManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  if (this_ && clip) this_->PlayOneShot(clip);
}

void SoundManager::PlayTapSound() { PlaySound(Tap); }
void SoundManager::PlayBackSound() { PlaySound(Back); }
void SoundManager::PlayPurchaseSound() { PlaySound(Purchase); }
void SoundManager::PlayScreenshotSound() { PlaySound(ScreenshotSound); }
void SoundManager::PlayCameraClickSound() { PlaySound(CameraClickSound); }
void SoundManager::PlaySwooshSound() { PlaySound(SwooshSound); }
void SoundManager::PlayBubbleSound() { PlaySound(Bubble); }
void SoundManager::PlayBubbleDrownSound() { PlaySound(BubbleDrown); }
void SoundManager::PlayNotificationSound() { PlaySound(Notification); }

void SoundManager::Vibrate(int64_t durationInMs) {
  if (VibrationsEnabled) Vibration::Vibrate(durationInMs, kVibrationAmplitude);
}

SoundManager* AddSoundManager(GameObject& host) {
  auto makeSource = [&](const char* name) {
    GameObject* go =
        host.scene() ? host.scene()->CreateGameObject(name, host.transform()) : NewGameObject(name, host.transform());
    return go->AddComponent<AudioSource>();
  };
  AudioSource* effects = makeSource("SFXSource");
  effects->outputAudioMixerGroup = SoundManager::EffectsMixer();
  // Music gets no effects mixer here, so the effects switch leaves it alone; it stays silent until
  // SetMusic raises it to 0.4.
  AudioSource* music = makeSource("MusicSource");
  music->loop = true;
  music->volume = 0;
  music->clip = Assets::Load<AudioClip>("Audio/MusicLoop");

  auto* sm = host.AddComponent<SoundManager>();
  sm->this_ = effects;
  sm->music_src = music;
  sm->MasterSFXMixer = SoundManager::EffectsMixer();
  auto clip = [](const char* name) { return Assets::Load<AudioClip>(std::string("Audio/") + name); };
  sm->Tap = clip("Tap");
  sm->Back = clip("Back");
  sm->Purchase = clip("Purchase");
  sm->ScreenshotSound = clip("ScreenshotSound");
  sm->CameraClickSound = clip("CameraClickSound");
  sm->SwooshSound = clip("SwooshSound");
  sm->Bubble = clip("Bubble");
  sm->BubbleDrown = clip("BubbleDrown");
  sm->Notification = clip("Notification");
  sm->DoubleOfferStart = clip("DoubleOfferStart");
  sm->BoostOfferStart = clip("BoostOfferStart");
  sm->SlimeReady = clip("SlimeReady");
  sm->Celebrate = clip("Celebrate");
  return sm;
}

void WireSoundToggles(SoundManager& sound, Toggle* effects, Toggle* vibration, Toggle* music) {
  sound.m_Toggle = effects;
  sound.Vib_Toggle = vibration;
  sound.mus_Toggle = music;
  // Set without notifying and before the listeners are added, so wiring neither rewrites the
  // settings nor plays a sample.
  SetToggle(sound.m_Toggle, Settings::GetInt(kSoundsKey, 1) == 1);
  SetToggle(sound.Vib_Toggle, sound.VibrationsEnabled);
  // Read from the source's volume and not from the stored choice, which may say on although the
  // run started without music.
  SetToggle(sound.mus_Toggle, sound.music_src && sound.music_src->volume > 0);
  if (effects)
    effects->onValueChanged.AddPersistentListener(&sound, [](SoundManager& s, bool on) { s.ToggleValueChanged(on); });
  if (vibration)
    vibration->onValueChanged.AddPersistentListener(
        &sound, [](SoundManager& s, bool on) { s.ToggleValueChangedVibrations(on); });
  if (music)
    music->onValueChanged.AddPersistentListener(&sound,
                                                [](SoundManager& s, bool on) { s.ToggleValueChangedMusic(on); });
}

}  // namespace gx
