// One of a slime's three sounds, as stored in its slime file.
#pragma once

#include <string>
#include <string_view>

#include "game/codec/NrbfTypes.h"

namespace gx {

struct SoundProperties {
  nrbf::VersionTriple SoundPropertyVersion;
  std::string ClipIdentifier;  // loaded from "Audio/" + this name
  float PitchToSet = 0;

  static constexpr std::string_view ClassName = "SoundProperties";
  static constexpr bool IsValueType = false;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("SoundPropertyVersion", s.SoundPropertyVersion);
    v("ClipIdentifier", s.ClipIdentifier);
    v("PitchToSet", s.PitchToSet);
  }
  bool operator==(const SoundProperties&) const = default;
};

}  // namespace gx
