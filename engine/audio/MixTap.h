// The game's mix rendered again in software, for a recording: every started voice with its clip,
// gain, pitch and loop, at the place on the sound's timeline where the device plays it, so the
// recording hears what the speakers do, with or without a sound device. Sounds are not placed in
// space: a mono clip sits in the middle, at equal power on both sides. Main thread only.
#pragma once

#include <vector>

namespace gx {

class MixTap {
 public:
  explicit MixTap(int sampleRate);
  int sampleRate() const { return rate_; }
  // Renders the sound's time since the last call (or since the tap was made) into `frames` stereo
  // frames appended to `out` as left, right pairs in -1 .. 1. Silence while the sound is paused.
  void Render(int frames, std::vector<float>& out);

 private:
  int rate_;
  double last_;
};

}  // namespace gx
