/*
 * Holds the one vibration device of the program, opened by Start and dropped by Stop, and passes
 * it requests brought into range.
 */
#include "engine/services/Vibration.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"

namespace gx {

namespace {
std::unique_ptr<VibrationDevice>& Device() {
  static std::unique_ptr<VibrationDevice> device;
  return device;
}
Vibration::Asked g_asked;
}  // namespace

void Vibration::Start() {
  Device() = PlatformServices::OpenVibrationDevice();
  if (Device())
    Log::Info("Vibration: " + Device()->name());
  else
    Log::Info("Vibration: this device cannot vibrate; vibrations do nothing");
}

void Vibration::Stop() { Device().reset(); }

void Vibration::Vibrate(int64_t milliseconds, int amplitude) {
  // Limited before it is recorded, so lastMs is the length a device would get: 0 becomes 1 and
  // 60000 becomes 10000. The request counts even when there is no device.
  const int64_t ms = std::clamp<int64_t>(milliseconds, 1, 10000);
  ++g_asked.count;
  g_asked.lastMs = ms;
  if (!Device()) return;
  Device()->Vibrate(ms, std::clamp(amplitude, 1, 255));
}

const Vibration::Asked& Vibration::asked() { return g_asked; }

void Vibration::SetDevice(std::unique_ptr<VibrationDevice> device) { Device() = std::move(device); }
bool Vibration::hasDevice() { return Device() != nullptr; }

}  // namespace gx
