// Fuzzes the stream reader with the records the game decodes. Besides "no crash, no leak, no
// undefined behaviour", whatever decodes must survive encode -> decode -> encode unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfEncode.h"
#include "game/create/UnlockableData.h"
#include "game/slimes/SlimeProperties.h"

namespace {

template <class T>
void Check(std::span<const uint8_t> input) {
  T record;
  std::string error;
  if (!gx::nrbf::Decode(input, record, error)) {
    if (error.empty()) std::abort();  // a failure must say why
    return;
  }
  std::vector<uint8_t> once = gx::nrbf::Encode(record);
  T again;
  if (!gx::nrbf::Decode(once, again, error)) std::abort();
  if (gx::nrbf::Encode(again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> input(data, size);
  Check<gx::SlimeProperties>(input);
  Check<gx::CreationSlimeUnlockableData>(input);
  Check<gx::DecUnlockableData>(input);
  return 0;
}
