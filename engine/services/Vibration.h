// Device vibration behind one call. Each build picks its device once at Start(): the browser's
// navigator.vibrate where the page has it, an SDL haptic device with rumble natively where one is
// plugged in, otherwise none (Vibrate then does nothing). Start writes one line saying which.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace gx {

class VibrationDevice {
 public:
  virtual ~VibrationDevice() = default;
  virtual std::string name() const = 0;
  // amplitude on the phone scale 1 .. 255
  virtual void Vibrate(int64_t milliseconds, int amplitude) = 0;
};

namespace Vibration {
void Start();
void Stop();
// Durations are kept within 1 ms .. 10 s, amplitudes within 1 .. 255.
void Vibrate(int64_t milliseconds, int amplitude);
// Tests put a recording device in place; null means none.
void SetDevice(std::unique_ptr<VibrationDevice> device);
bool hasDevice();
// Vibrations asked for since start, device or not, and the length of the last one (the state file
// shows them: a desktop without a rumble device still tells what a phone would have done).
struct Asked {
  int count = 0;
  int64_t lastMs = 0;
};
const Asked& asked();
}  // namespace Vibration

}  // namespace gx
