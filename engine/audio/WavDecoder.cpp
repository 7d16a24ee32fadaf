// WAV files: RIFF chunks with a "fmt " and a "data" chunk; integer PCM of 8 to 32 bits, 32-bit
// float, plain or in the extensible header. Samples become 16-bit.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace gx::ClipDecoders {

namespace {
// Reads little-endian values byte by byte, so p needs no alignment. The top byte is widened to
// unsigned first, since shifting 128 or more left by 24 does not fit a signed int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Turns the stored sample at p into 16 bits. DecodeWav has checked the width beforehand, and
// isFloat comes only with 32 bits.
int16_t Sample(const uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    // Without this a NaN would leave fmin as 1 and play at full scale.
    if (!std::isfinite(f)) f = 0;
    return static_cast<int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, f)) * 32767.0f));
  }
  switch (bits) {
    // 8-bit samples are unsigned around 128: 0 gives -32768, 128 gives 0 and 255 gives 32512.
    case 8: return static_cast<int16_t>((p[0] - 128) << 8);
    case 16: return static_cast<int16_t>(U16(p));
    // Wider integers keep their top 16 bits, so the lowest byte is skipped here and the lowest two
    // below.
    case 24: return static_cast<int16_t>(U16(p + 1));
    default: return static_cast<int16_t>(U16(p + 2));  // 32
  }
}
}  // namespace

std::shared_ptr<AudioClip> DecodeWav(const std::string& name, std::span<const uint8_t> bytes) {
  auto fail = [&](const std::string& why) {
    Log::Warning("Audio clip '" + name + "' is not a usable WAV file: " + why);
    return nullptr;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("no RIFF/WAVE header");

  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  bool haveFmt = false;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    size_t size = U32(chunk + 4);
    // Cannot wrap below zero, because the loop condition guarantees room for the eight header
    // bytes.
    size_t avail = bytes.size() - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > avail) return fail("broken format chunk");
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      blockAlign = U16(chunk + 20);
      bits = U16(chunk + 22);
      if (format == kExtensible) {
        if (size < 40) return fail("broken extensible format chunk");
        format = U16(chunk + 32);  // the first two bytes of the sub-format id are the plain format code
      }
      haveFmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = size;
      if (size > avail) {
        Log::Warning("Audio clip '" + name + "': WAV data is cut short; playing what is there");
        dataSize = avail;
      }
    }
    if (size > avail) break;
    pos += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  // The checks wait until the walk is over, so the format chunk may also come after the data.
  if (!haveFmt) return fail("no format chunk");
  if (!data) return fail("no data chunk");
  bool isFloat = format == kFloat;
  if (format != kPcm && !(isFloat && bits == 32))
    return fail("unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return fail(std::to_string(bits) + "-bit samples");
  size_t sampleBytes = bits / 8u;
  // Also keeps zero out of the division below. 16-bit stereo, for example, must have a blockAlign
  // of 4.
  if (channels == 0 || blockAlign != channels * sampleBytes) return fail("inconsistent channel layout");

  // Counts whole frames only: 1003 bytes of 16-bit stereo make 250 frames, hence 500 samples, and
  // the last three bytes are dropped.
  size_t count = dataSize / blockAlign * channels;
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) out[i] = Sample(data + i * sampleBytes, bits, isFloat);
  return AudioClip::Create(name, std::move(out), channels, static_cast<int>(std::min<uint32_t>(rate, 1u << 30)));
}

}  // namespace gx::ClipDecoders
