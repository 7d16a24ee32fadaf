/*
 * Each start adds one to a process-wide count, logs the permission's name and requests the camera
 * permission.
 */
#include "game/startup/Permisstion.h"

#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"

namespace gx {

namespace {
int g_requests = 0;
}

void Permisstion::Start() {
  ++g_requests;
  Log::Info(std::string("Asking for the permission ") + kPermission);
  PlatformServices::RequestCameraPermission();
}

int Permisstion::requests() { return g_requests; }

}  // namespace gx
