// Small sound fixtures made in code: sine samples, WAV files in several sample formats, and the
// pitch of a recording measured by its zero crossings.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace gx::test {

inline std::vector<int16_t> Sine(float hz, float seconds, int rate, float amplitude = 0.5f) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(
        std::lround(amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
  return out;
}

struct WavDesc {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t subFormat = 1;
  int channels = 1;
  int rate = 22050;
  int bits = 16;
};

// A WAV file holding `samples` (interleaved, 16-bit values) in the sample format of `d`.
inline std::vector<uint8_t> MakeWav(const WavDesc& d, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  auto u16 = [&](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  uint32_t bytesPer = static_cast<uint32_t>(d.bits / 8);
  uint32_t dataSize = static_cast<uint32_t>(samples.size()) * bytesPer;
  bool ext = d.format == 0xFFFE;
  tag("RIFF");
  u32(0);  // patched below
  tag("WAVE");
  tag("LIST");  // a chunk the reader has to step over (odd size, padded)
  u32(3);
  for (uint8_t b : {'a', 'b', 'c', '\0'}) out.push_back(b);
  tag("fmt ");
  u32(ext ? 40 : 16);
  u16(d.format);
  u16(static_cast<uint32_t>(d.channels));
  u32(static_cast<uint32_t>(d.rate));
  u32(static_cast<uint32_t>(d.rate * d.channels) * bytesPer);
  u16(static_cast<uint32_t>(d.channels) * bytesPer);
  u16(static_cast<uint32_t>(d.bits));
  if (ext) {
    u16(22);
    u16(static_cast<uint32_t>(d.bits));
    u32(0);
    u16(d.subFormat);
    for (int i = 0; i < 14; ++i) out.push_back(0);
  }
  tag("data");
  u32(dataSize);
  for (int16_t s : samples) {
    if (d.format == 3 || (ext && d.subFormat == 3)) {
      float f = static_cast<float>(s) / 32767.0f;
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      u32(bits);
    } else if (d.bits == 8) {
      out.push_back(static_cast<uint8_t>((s >> 8) + 128));
    } else if (d.bits == 16) {
      u16(static_cast<uint16_t>(s));
    } else if (d.bits == 24) {
      out.push_back(0);
      u16(static_cast<uint16_t>(s));
    } else {
      u16(0);
      u16(static_cast<uint16_t>(s));
    }
  }
  uint32_t riff = static_cast<uint32_t>(out.size() - 8);
  std::memcpy(out.data() + 4, &riff, 4);
  return out;
}

// Frequency of the loudest stretch of a mono recording, from its rising zero crossings.
inline double MeasuredHz(const std::vector<int16_t>& s, int rate) {
  int crossings = 0;
  size_t first = 0, last = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * static_cast<double>(rate) / static_cast<double>(last - first);
}

inline double Rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

}  // namespace gx::test
