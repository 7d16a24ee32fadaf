// The modules the game runs on, installed in their frame order by the native and the browser app
// alike, once the host (and its GL context) exists.
#pragma once

namespace gx::AppModules {

// The renderer, input, the sensor step, the device services, sound (none without a device; in the
// browser it waits for the first touch), vibration, the game's configuration, the advert service
// and the interface with its draw pass.
void Install();

}  // namespace gx::AppModules
