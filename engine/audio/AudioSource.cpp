/*
 * Turns a component's settings into gain and pitch for one main voice and a small pool of one-shot
 * voices. Play and PlayOneShot start voices with the values of that moment, and Apply sends fresh
 * ones later, so volume and mixer changes reach sounds already playing. Each source registers
 * itself on construction and leaves on destruction, which is how the audio update finds it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace gx {

AudioSource::AudioSource() : main_(std::make_unique<AudioVoice>()) { Audio::internal::Track(this); }

AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      outputAudioMixerGroup(o.outputAudioMixerGroup),
      main_(std::make_unique<AudioVoice>()) {
  Audio::internal::Track(this);
}

AudioSource::~AudioSource() { Audio::internal::Untrack(this); }

float AudioSource::Gain(float scale) const {
  // NaN is caught first because std::clamp would let it through. Volume 0.5 with scale 0.5 gives
  // 0.25 before the mixer.
  float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  float g = v * std::max(0.0f, scale);
  if (outputAudioMixerGroup) g *= outputAudioMixerGroup->gain();
  return g;
}

float AudioSource::Pitch() const { return std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.01f, 10.0f); }

bool AudioSource::CanPlay() const {
  // A source without a game object may play; otherwise it must be active and enabled.
  if (!gameObject() || isActiveAndEnabled()) return true;
  Log::Warning("Audio source on '" + gameObject()->name + "' is disabled and cannot play");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  // Counted whether or not a device exists to sound it.
  Count(Gain(1));
  main_->Start(clip, Gain(1), Pitch(), loop);
}

void AudioSource::Count(float gain) {
  ++plays_;
  if (gain > 0) ++audiblePlays_;
}

void AudioSource::Stop() {
  main_->Stop();
  for (OneShot& s : oneShots_) s.voice->Stop();
}

bool AudioSource::isPlaying() const {
  if (main_->playing()) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.voice->playing(); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("PlayOneShot was given no clip");
    return;
  }
  if (!CanPlay()) return;
  OneShot* slot = nullptr;
  // A finished voice is reused before the pool grows.
  for (OneShot& s : oneShots_)
    if (!s.voice->playing()) {
      slot = &s;
      break;
    }
  if (!slot && static_cast<int>(oneShots_.size()) < kMaxOneShots)
    slot = &oneShots_.emplace_back(OneShot{std::make_unique<AudioVoice>(), 1});
  if (!slot)
    slot = &*std::min_element(oneShots_.begin(), oneShots_.end(), [](const OneShot& a, const OneShot& b) {
      // With all eight busy, the voice that started earliest is restarted with the new clip.
      return a.voice->startedAt() < b.voice->startedAt();
    });
  // Kept so that Apply can work out this voice's gain again each time.
  slot->volumeScale = volumeScale;
  Count(Gain(volumeScale));
  slot->voice->Start(oneShot, Gain(volumeScale), Pitch(), false);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Apply() {
  main_->Set(Gain(1), Pitch(), loop);
  for (OneShot& s : oneShots_) s.voice->Set(Gain(s.volumeScale), Pitch(), false);
}

}  // namespace gx
