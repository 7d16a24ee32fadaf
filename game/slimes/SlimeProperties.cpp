/*
 * Supplies the blank record that decoding starts from, and the age checks, which compare versions
 * as single numbers through SlimeStorage.
 */
#include "game/slimes/SlimeProperties.h"

#include "engine/core/Log.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

SlimeProperties SlimeProperties::Zeroed() {
  // Only the members whose initial value in the struct is not zero need clearing; one added there
  // needs a line here.
  SlimeProperties p;
  p.FingerStrength = 0;
  p.FingerRadius = 0;
  p.isFixedDuringDrag = false;
  p.Blinkfloor_M = 0;
  p.Blinkceiling_M = 0;
  p.metallicBlinkRate = 0;
  p.Blinkfloor_E = 0;
  p.Blinkceiling_E = 0;
  p.emissiveBlinkRate = 0;
  return p;
}

bool SlimeProperties::IsOldVersion(uint8_t major, uint8_t minor, uint8_t patch) const {
  return SlimeStorage::ConvertVersionToLongNumber(PropertiesVersion) <
         SlimeStorage::ConvertVersionToLongNumber(std::array<uint8_t, 3>{major, minor, patch});
}

void SlimeProperties::OnDeserializingMethod() const {
  // The record is only reported, not rejected; an absent version counts as 0 and is reported too.
  if (IsOldVersion(1, 0, 0))
    Log::Error("Incompatible game version :- " + SlimeStorage::ConvertVersionToString(PropertiesVersion));
}

}  // namespace gx
