// The backend side of the services: each build (NativeServices.cpp, WebServices.cpp) gives these.
#pragma once

#include <memory>
#include <string>

#include "engine/services/Vibration.h"

namespace gx::PlatformServices {
// The vibration device this machine has, or null.
std::unique_ptr<VibrationDevice> OpenVibrationDevice();
// Starts the platform's opener for an address already checked; false (logged) on failure.
bool OpenURL(const std::string& url);
void Quit();
}  // namespace gx::PlatformServices
