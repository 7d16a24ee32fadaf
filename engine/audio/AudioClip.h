// Decoded sound: 16-bit samples, mono or stereo, interleaved. Clips are shared (assets are
// shared_ptr); the sound device's copy of the samples is made on first play.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gx {

class AudioClip {
 public:
  // Takes interleaved samples of any channel count; more than two channels are mixed down to mono.
  // Null (and a warning) for no samples, no channels or a rate outside 1 Hz .. 384 kHz.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> interleaved, int channels,
                                           int frequency);
  // From the bytes of a WAV (PCM 8/16/24/32-bit or 32-bit float) or Ogg Vorbis file; the format
  // is told by its first bytes. Null and a warning naming `name` when the data cannot be decoded.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const uint8_t> bytes);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  std::string name;
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return static_cast<int>(data_.size()) / channels_; }  // per channel
  float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
  const std::vector<int16_t>& data() const { return data_; }

  // The device buffer holding the samples (made now if needed); 0 without a device.
  unsigned DeviceBuffer();
  // Drops the device buffer (the device is closing).
  void ReleaseDeviceBuffer();

 private:
  AudioClip(std::string name, std::vector<int16_t> data, int channels, int frequency);
  std::vector<int16_t> data_;
  int channels_;
  int frequency_;
  unsigned buffer_ = 0;
};

namespace ClipDecoders {
// Each returns null after logging why; `name` is only for the log line.
std::shared_ptr<AudioClip> DecodeWav(const std::string& name, std::span<const uint8_t> bytes);
std::shared_ptr<AudioClip> DecodeOgg(const std::string& name, std::span<const uint8_t> bytes);
}  // namespace ClipDecoders

}  // namespace gx
