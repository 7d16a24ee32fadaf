// A mono sound being synthesised (float samples, -1..1) and its encodings: 16-bit PCM WAV for
// short effects, Ogg Vorbis for long ones (music).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gx::content {

struct Wave {
  int rate = 22050;
  std::vector<float> samples;

  Wave() = default;
  Wave(int sampleRate, float seconds) : rate(sampleRate), samples(size_t(seconds * float(sampleRate)), 0.0f) {}
  float seconds() const { return float(samples.size()) / float(rate); }
  // Adds `s` at sample index i; indices past the end wrap when `loop` (a seamless loop keeps the
  // tails of late events at its beginning), else are dropped.
  void Add(long i, float s, bool loop);
  // Scales so that the loudest sample has the given peak (no change for silence).
  void Normalize(float peak);
  // Linear fades at both ends, in seconds (removes clicks at the start and end of one-shots).
  void Fade(float in, float out);
};

std::vector<uint8_t> EncodeWav(const Wave& wave);
// Vorbis at a quality of -0.1..1 (0.3 is about 80 kbit/s stereo); the stream serial is fixed so the
// bytes repeat from build to build.
std::vector<uint8_t> EncodeOgg(const Wave& wave, float quality);

}  // namespace gx::content
