/*
 * Turns the two unlock-state records into byte streams and back by passing each one to the shared
 * codec; the record type picks the overload, and decoding hands back the codec's result and error
 * text unchanged.
 */
#include "game/create/UnlockableData.h"

#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfEncode.h"

namespace gx {

std::vector<uint8_t> EncodeUnlockableData(const CreationSlimeUnlockableData& data) { return nrbf::Encode(data); }
std::vector<uint8_t> EncodeUnlockableData(const DecUnlockableData& data) { return nrbf::Encode(data); }

bool DecodeUnlockableData(std::span<const uint8_t> stream, CreationSlimeUnlockableData& out, std::string& error) {
  return nrbf::Decode(stream, out, error);
}
bool DecodeUnlockableData(std::span<const uint8_t> stream, DecUnlockableData& out, std::string& error) {
  return nrbf::Decode(stream, out, error);
}

}  // namespace gx
