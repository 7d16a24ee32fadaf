/*
 * Keeps one volume in decibels under an exposed name and converts it into the linear factor that
 * AudioSource multiplies into its gain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace gx {

namespace {
constexpr float kSilentDb = -80, kLoudestDb = 20;
}

AudioMixer::AudioMixer(std::string name, std::string exposedVolume)
    : name_(std::move(name)), exposedVolume_(std::move(exposedVolume)) {}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  if (parameter != exposedVolume_) {
    Log::Warning("Audio mixer '" + name_ + "' has no exposed parameter '" + parameter + "'");
    return false;
  }
  // clamp would let NaN through, so NaN becomes 0 dB.
  decibels_ = std::isnan(decibels) ? 0 : std::clamp(decibels, kSilentDb, kLoudestDb);
  Audio::Update();  // sources already playing hear it at once
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
  if (parameter != exposedVolume_) return false;
  decibels = decibels_;
  return true;
}

// 20 dB gives a factor of 10 and -20 dB gives 0.1; the -80 dB floor gives exact silence instead of
// 0.0001.
float AudioMixer::gain() const { return decibels_ <= kSilentDb ? 0.0f : std::pow(10.0f, decibels_ / 20.0f); }

}  // namespace gx
