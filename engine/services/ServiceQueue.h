// Answers of the device services (a picked file, a finished share) arrive on other threads or from
// the browser; they are handed to the game on the main thread at the start of the next frame.
#pragma once

#include <functional>

namespace gx::Services {
// Thread-safe: `f` runs on the main thread in the next frame's input phase.
void Post(std::function<void()> f);
// Runs what has been posted (the input hook does this every frame).
void Drain();
// Plugs the queue, the live cameras and the clip recorder into the frame loop. Call once at start-up, after any
// Engine::ClearHooks.
void Install();
}  // namespace gx::Services
