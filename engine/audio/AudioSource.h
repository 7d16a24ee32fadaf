// A component that plays clips. Play() restarts its clip; PlayOneShot() plays a clip once on a
// voice of its own, overlapping whatever the source already plays. Volume, pitch and loop may be
// changed at any time and are heard from the end of the frame. Disabling the source stops it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace gx {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& o);  // copies the settings, not what is playing
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0 .. 1
  float pitch = 1;   // playback speed; kept within 0.01 .. 10
  bool loop = false;
  std::shared_ptr<AudioMixer> outputAudioMixerGroup;

  void Play();
  void Stop();  // also ends the one-shots
  // True while the clip or any one-shot still plays.
  bool isPlaying() const;
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  void OnDisable() override;
  // Hands the current settings to the playing voices (the audio hook calls it every frame).
  void Apply();

  // Sounds started since the source was made (Play and one-shots), and those started above silence
  // (volume and mixer both above 0): what a player would have heard begin.
  int plays() const { return plays_; }
  int audiblePlays() const { return audiblePlays_; }

  static constexpr int kMaxOneShots = 8;  // overlapping one-shots per source; the oldest gives way

 private:
  struct OneShot {
    std::unique_ptr<AudioVoice> voice;
    float volumeScale = 1;
  };
  float Gain(float scale) const;
  float Pitch() const;
  bool CanPlay() const;
  void Count(float gain);
  int plays_ = 0, audiblePlays_ = 0;

  std::unique_ptr<AudioVoice> main_;
  std::vector<OneShot> oneShots_;
};

}  // namespace gx
