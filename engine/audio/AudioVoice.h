// One playing sound: a device source, or without a device a silent stand-in that keeps the same
// playing / stopped timeline. Audio sources own them (one for Play, more for overlapping one-shots).
#pragma once

#include <memory>

namespace gx {

class AudioClip;

class AudioVoice {
 public:
  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // Plays `clip` from its start; gain 0..1, pitch > 0.
  void Start(std::shared_ptr<AudioClip> clip, float gain, float pitch, bool loop);
  void Stop();
  bool playing() const;
  // Settings that may change while it plays.
  void Set(float gain, float pitch, bool loop);
  double startedAt() const { return start_; }
  // What a recording of the mix reads (MixTap): the clip from Start until Stop (a clip that has
  // played to its end is still there), and the settings last given.
  const AudioClip* clip() const { return clip_.get(); }
  float gain() const { return gain_; }
  float pitch() const { return pitch_; }
  bool loop() const { return loop_; }

  // For the device: pause / resume with the app, and let go of the source before it closes.
  void Pause();
  void Resume();
  void ReleaseDevice();

 private:
  std::shared_ptr<AudioClip> clip_;
  unsigned source_ = 0;
  bool onDevice_ = false;  // this play went to the device (else it is silent bookkeeping)
  mutable bool active_ = false;
  bool heldByPause_ = false;
  bool loop_ = false;
  float pitch_ = 1;
  float gain_ = 1;
  bool sent_ = false;  // gain, pitch and loop have reached the device source
  double start_ = 0;
};

}  // namespace gx
