#include "game/slimes/SlimeFile.h"

#include "game/common/NrbfDecode.h"
#include "game/common/NrbfEncode.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

std::vector<uint8_t> EncodeSlimeFile(const SlimeProperties& properties, const std::array<uint8_t, 3>& version) {
  std::vector<uint8_t> out(SlimeStorage::gloopixFileIdentifier.begin(), SlimeStorage::gloopixFileIdentifier.end());
  out.insert(out.end(), version.begin(), version.end());
  std::vector<uint8_t> stream = nrbf::Encode(properties);
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

bool DecodeSlimeRecord(std::span<const uint8_t> stream, SlimeProperties& out, std::string& error) {
  if (!nrbf::Decode(stream, out, error)) return false;
  out.OnDeserializingMethod();
  return true;
}

}  // namespace gx
