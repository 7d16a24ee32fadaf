/*
 * Mixes the started voices into stereo floats for the stretch of audio clock since the previous
 * call. Each call covers last_ to now, so successive calls join without gap or overlap, and a clip
 * position is worked out afresh from the voice's start time. Voices are summed into a zeroed
 * block, which is clamped at the end.
 */
#include "engine/audio/MixTap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

namespace gx {

MixTap::MixTap(int sampleRate) : rate_(std::max(1, sampleRate)), last_(Audio::internal::Clock()) {}

void MixTap::Render(int frames, std::vector<float>& out) {
  if (frames <= 0) return;
  const size_t base = out.size();
  out.resize(base + 2 * static_cast<size_t>(frames), 0.0f);
  const double now = Audio::internal::Clock();
  const double from = last_, span = now - last_;
  // Moved on before the early return, so paused time is not rendered by the next call.
  last_ = now;
  if (Audio::paused() || span <= 0) return;
  float* mix = out.data() + base;
  Audio::internal::ForEachVoice([&](const AudioVoice& v) {
    const AudioClip* clip = v.clip();
    if (!clip || v.gain() <= 0) return;
    const int n = clip->samples(), ch = clip->channels();
    const std::vector<int16_t>& data = clip->data();
    // Clip samples per output frame, and the clip position of the first frame's middle.
    const double rate = static_cast<double>(v.pitch()) * clip->frequency();
    // For 0.02 s in 960 frames, a 24000 Hz clip at pitch 1 steps 0.5 samples per frame.
    const double step = span / frames * rate;
    double pos = (from - v.startedAt()) * rate + step / 2;
    const float gain = v.gain() / 32768.0f * (ch == 1 ? static_cast<float>(1 / std::numbers::sqrt2) : 1.0f);
    for (int i = 0; i < frames; ++i, pos += step) {
      if (pos < 0) continue;  // started later in this span
      double p = pos;
      if (v.loop())
        p = std::fmod(p, static_cast<double>(n));
      else if (p >= n)
        break;
      const int a = static_cast<int>(p);
      // The last sample blends into the first when looping, otherwise into silence, marked by -1.
      const int b = a + 1 < n ? a + 1 : (v.loop() ? 0 : -1);
      const float t = static_cast<float>(p - a);
      for (int c = 0; c < 2; ++c) {
        const int k = ch == 1 ? 0 : c;
        const float s0 = data[static_cast<size_t>(a) * ch + k];
        const float s1 = b < 0 ? 0.0f : data[static_cast<size_t>(b) * ch + k];
        mix[2 * i + c] += (s0 + (s1 - s0) * t) * gain;
      }
    }
  });
  for (int i = 0; i < 2 * frames; ++i) mix[i] = std::clamp(mix[i], -1.0f, 1.0f);
}

}  // namespace gx
