/*
 * Plays a clip through an OpenAL source, or keeps only its timeline when the clip has no device
 * buffer or no source can be made. Start ends the previous play and settles which of the two it
 * is; onDevice_ records the outcome, and the later calls branch on it. A pause holds the voice as
 * playing until Resume or Stop.
 */
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace gx {

AudioVoice::AudioVoice() { Audio::internal::Track(this); }

AudioVoice::~AudioVoice() {
  ReleaseDevice();
  Audio::internal::Untrack(this);
}

void AudioVoice::Start(std::shared_ptr<AudioClip> clip, float gain, float pitch, bool loop) {
  Stop();
  clip_ = std::move(clip);
  if (!clip_) return;
  active_ = true;
  loop_ = loop;
  pitch_ = pitch;
  gain_ = gain;
  start_ = Audio::internal::Clock();
  heldByPause_ = Audio::paused();
  unsigned buffer = clip_->DeviceBuffer();
  if (!buffer) return;
  // Made on the first play that needs it and reused by later ones until ReleaseDevice.
  if (!source_) {
    // Drops an older error, so the check below speaks for alGenSources alone.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) {
      static bool warned = false;
      if (!warned) Log::Warning("The sound device has no free voice; some sounds play silently");
      warned = true;
      return;
    }
    source_ = s;
    // Sounds are not placed in space: every source sits on the listener.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
  }
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  onDevice_ = true;
  // Start has already filled the fields that Set compares with, so without this Set would see no
  // change and send nothing.
  sent_ = false;
  Set(gain, pitch, loop);
  if (!heldByPause_) alSourcePlay(source_);
}

void AudioVoice::Stop() {
  if (source_ && onDevice_) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
  }
  onDevice_ = false;
  active_ = false;
  heldByPause_ = false;
  clip_.reset();
}

bool AudioVoice::playing() const {
  if (!active_) return false;
  if (heldByPause_) return true;
  bool on;
  if (onDevice_) {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    on = state == AL_PLAYING;
  } else {
    // Clock time times pitch is time within the clip: 2 s at pitch 1.5 is 3 s in, so a 4 s clip is
    // still playing.
    on = loop_ || (Audio::internal::Clock() - start_) * pitch_ < clip_->length();
  }
  // The end is noticed only when asked for, hence the mutable flag; later calls return at once.
  if (!on) active_ = false;
  return on;
}

void AudioVoice::Set(float gain, float pitch, bool loop) {
  if (!onDevice_) {
    loop_ = loop;
    pitch_ = pitch;
    gain_ = gain;
    return;
  }
  // Called every frame for every voice: only changes go to the device.
  if (gain != gain_ || !sent_) alSourcef(source_, AL_GAIN, gain);
  if (pitch != pitch_ || !sent_) alSourcef(source_, AL_PITCH, pitch);
  if (loop != loop_ || !sent_) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  gain_ = gain;
  pitch_ = pitch;
  loop_ = loop;
  sent_ = true;
}

void AudioVoice::Pause() {
  if (!playing() || heldByPause_) return;
  heldByPause_ = true;
  if (onDevice_) alSourcePause(source_);
}

void AudioVoice::Resume() {
  if (!heldByPause_) return;
  heldByPause_ = false;
  if (onDevice_) alSourcePlay(source_);
}

void AudioVoice::ReleaseDevice() {
  if (!source_) return;
  if (Audio::available()) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
  }
  source_ = 0;
  onDevice_ = false;  // a sound still running carries on silently
}

}  // namespace gx
