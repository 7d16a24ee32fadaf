// Ogg Vorbis files, decoded whole with stb_vorbis (the clips are short sound effects).
#include <cstdlib>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace gx::ClipDecoders {

std::shared_ptr<AudioClip> DecodeOgg(const std::string& name, std::span<const uint8_t> bytes) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    Log::Warning("Audio clip '" + name + "' is too large to decode");
    return nullptr;
  }
  int channels = 0, rate = 0;
  short* samples = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &samples);
  if (frames <= 0 || !samples || channels <= 0) {
    std::free(samples);
    Log::Warning("Audio clip '" + name + "' is not a usable Ogg Vorbis file");
    return nullptr;
  }
  std::vector<int16_t> out(samples, samples + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(samples);
  return AudioClip::Create(name, std::move(out), channels, rate);
}

}  // namespace gx::ClipDecoders
