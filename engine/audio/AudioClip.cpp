/*
 * Turns raw samples or file bytes into shared clips in a form the sound device takes, and manages
 * the device's copy. Decode picks a decoder by the leading bytes; Create trims and mixes the
 * samples before it constructs the clip. A clip is registered for its whole lifetime so that a
 * closing device can drop its buffer, while the decoded samples stay in memory and can be uploaded
 * again.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace gx {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> interleaved, int channels,
                                             int frequency) {
  if (channels < 1 || frequency < 1 || frequency > 384000 || interleaved.size() < static_cast<size_t>(channels)) {
    Log::Warning("Audio clip '" + name + "' has no sound to play (" + std::to_string(channels) + " channels, " +
                 std::to_string(frequency) + " Hz, " + std::to_string(interleaved.size()) + " samples)");
    return nullptr;
  }
  // Drops an incomplete last frame: 7 stereo samples become 6.
  interleaved.resize(interleaved.size() / static_cast<size_t>(channels) * static_cast<size_t>(channels));
  if (channels > 2) {  // the sound device takes mono or stereo only
    size_t frames = interleaved.size() / static_cast<size_t>(channels);
    std::vector<int16_t> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
      int sum = 0;
      for (int c = 0; c < channels; ++c) sum += interleaved[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      // The average of 16-bit values fits 16 bits again: 100, 200, 300 and 400 give 250.
      mono[f] = static_cast<int16_t>(sum / channels);
    }
    interleaved = std::move(mono);
    channels = 1;
  }
  // make_shared cannot reach the private constructor.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const uint8_t> bytes) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return ClipDecoders::DecodeOgg(name, bytes);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return ClipDecoders::DecodeWav(name, bytes);
  Log::Warning("Audio clip '" + name + "' is neither WAV nor Ogg Vorbis");
  return nullptr;
}

AudioClip::AudioClip(std::string n, std::vector<int16_t> data, int channels, int frequency)
    : name(std::move(n)), data_(std::move(data)), channels_(channels), frequency_(frequency) {
  Audio::internal::Track(this);
}

AudioClip::~AudioClip() {
  ReleaseDeviceBuffer();
  Audio::internal::Untrack(this);
}

unsigned AudioClip::DeviceBuffer() {
  // After a failed upload buffer_ is still 0, so the next call tries again.
  if (buffer_ || !Audio::available()) return buffer_;
  // Clears any older error, so that the check below sees only what alGenBuffers caused.
  alGetError();
  ALuint b = 0;
  alGenBuffers(1, &b);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio clip '" + name + "': the sound device has no room for it; it plays silently");
    return 0;
  }
  alBufferData(b, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data_.data(),
               static_cast<ALsizei>(data_.size() * sizeof(int16_t)), frequency_);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio clip '" + name + "': the sound device refused its samples; it plays silently");
    alDeleteBuffers(1, &b);
    return 0;
  }
  buffer_ = b;
  return buffer_;
}

void AudioClip::ReleaseDeviceBuffer() {
  if (!buffer_) return;
  // Without a context there is nothing left to delete from, so the handle is only forgotten.
  if (Audio::available()) alDeleteBuffers(1, &buffer_);
  buffer_ = 0;
}

}  // namespace gx
