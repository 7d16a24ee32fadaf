/*
 * Forwards the game's quit request to the platform services, which carry it out.
 */
#include "engine/services/AppQuit.h"

#include "engine/services/PlatformServices.h"

namespace gx {

void Application::Quit() { PlatformServices::Quit(); }

}  // namespace gx
