// The backend side of the services: each build (NativeServices.cpp, WebServices.cpp) gives these.
#pragma once

#include <memory>
#include <string>

#include "engine/services/Push.h"
#include "engine/services/Vibration.h"

namespace gx::PlatformServices {
// The vibration device this machine has, or null.
std::unique_ptr<VibrationDevice> OpenVibrationDevice();
// Starts the platform's opener for an address already checked; false (logged) on failure.
bool OpenURL(const std::string& url);
void Quit();
// The push-notification backend of this build (never null).
std::unique_ptr<PushService> OpenPushService();
// Asks the camera permission once; natively there is nothing to ask.
void RequestCameraPermission();
// The address of the page the game runs in; empty natively.
std::string PageAddress();
}  // namespace gx::PlatformServices
