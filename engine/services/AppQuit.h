// Quitting the app: natively the frame loop ends after this frame; a browser tab cannot close
// itself, so on the web this only writes a line and the game keeps running.
#pragma once

namespace gx::Application {
void Quit();
}  // namespace gx::Application
