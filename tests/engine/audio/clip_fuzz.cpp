// libFuzzer target: any bytes given to the clip decoder give a clip or a refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (gx::Log::SetConsoleLevel(gx::LogLevel::Error), true);
  (void)quiet;
  gx::AudioClip::Decode("fuzz", std::span<const uint8_t>(data, size));
  return 0;
}
