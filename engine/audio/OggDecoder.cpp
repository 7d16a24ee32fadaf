// Ogg Vorbis files, decoded whole with stb_vorbis (the clips are short sounds). The decoder works
// in a fixed arena, so a damaged header cannot make it ask for unbounded memory, and a clip stops
// at ten minutes.
#include <algorithm>
#include <limits>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
// The fast float-to-sample trick overflows a signed int on the wild values of damaged data.
#define STB_VORBIS_NO_FAST_SCALED_FLOAT
#include <stb/stb_vorbis.h>

namespace gx::ClipDecoders {

namespace {
constexpr int kArenaBytes = 4 << 20;
constexpr long long kMaxSeconds = 600;
}  // namespace

std::shared_ptr<AudioClip> DecodeOgg(const std::string& name, std::span<const uint8_t> bytes) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    Log::Warning("Audio clip '" + name + "' is too large to decode");
    return nullptr;
  }
  std::unique_ptr<char[]> arena(new char[kArenaBytes]);
  stb_vorbis_alloc alloc{arena.get(), kArenaBytes};
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc);
  if (!v) {
    Log::Warning("Audio clip '" + name + "' is not a usable Ogg Vorbis file");
    return nullptr;
  }
  stb_vorbis_info info = stb_vorbis_get_info(v);
  int channels = info.channels;
  int rate = static_cast<int>(std::min<unsigned>(info.sample_rate, 1u << 30));
  std::vector<int16_t> out;
  if (channels > 0) {
    const size_t maxSamples = static_cast<size_t>(kMaxSeconds * std::max(rate, 1)) * static_cast<size_t>(channels);
    std::vector<short> chunk(4096 * static_cast<size_t>(channels));
    for (;;) {
      int frames = stb_vorbis_get_samples_short_interleaved(v, channels, chunk.data(), static_cast<int>(chunk.size()));
      if (frames <= 0) break;
      out.insert(out.end(), chunk.begin(), chunk.begin() + frames * channels);
      if (out.size() >= maxSamples) {
        Log::Warning("Audio clip '" + name + "' is longer than " + std::to_string(kMaxSeconds) + " s; the rest is cut");
        out.resize(maxSamples);
        break;
      }
    }
  }
  stb_vorbis_close(v);
  if (out.empty()) {
    Log::Warning("Audio clip '" + name + "' is not a usable Ogg Vorbis file");
    return nullptr;
  }
  return AudioClip::Create(name, std::move(out), channels, rate);
}

}  // namespace gx::ClipDecoders
