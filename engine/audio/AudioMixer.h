// A mixer group: every source routed to it is scaled by its volume, which is exposed under a
// name and set in decibels (0 dB: unchanged, -80 dB and below: silent, at most +20 dB).
#pragma once

#include <string>

namespace gx {

class AudioMixer {
 public:
  AudioMixer(std::string name, std::string exposedVolume);

  const std::string& name() const { return name_; }
  // False (and a warning) when no parameter has that name; the value is clamped to -80 .. 20 dB.
  bool SetFloat(const std::string& parameter, float decibels);
  bool GetFloat(const std::string& parameter, float& decibels) const;
  // The volume as a factor on the sources' own.
  float gain() const;

 private:
  std::string name_;
  std::string exposedVolume_;
  float decibels_ = 0;
};

}  // namespace gx
