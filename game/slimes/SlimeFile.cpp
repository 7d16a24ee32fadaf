/*
 * Lays out and reads a slime file: identifier in bytes 0 to 2, version in 3 to 5, and the record's
 * stream from byte 6, which decoding takes without that header.
 */
#include "game/slimes/SlimeFile.h"

#include <algorithm>

#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfEncode.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

std::vector<uint8_t> EncodeSlimeFile(const SlimeProperties& properties, const std::array<uint8_t, 3>& version) {
  const std::vector<uint8_t> stream = nrbf::Encode(properties);
  std::vector<uint8_t> out(6 + stream.size());
  std::copy(SlimeStorage::gloopixFileIdentifier.begin(), SlimeStorage::gloopixFileIdentifier.end(), out.begin());
  std::copy(version.begin(), version.end(), out.begin() + 3);
  std::copy(stream.begin(), stream.end(), out.begin() + 6);
  return out;
}

bool DecodeSlimeRecord(std::span<const uint8_t> stream, SlimeProperties& out, std::string& error) {
  if (!nrbf::Decode(stream, out, error)) return false;
  // Runs only on a fully decoded record; after a failed decode `out` must not be used.
  out.OnDeserializingMethod();
  return true;
}

}  // namespace gx
