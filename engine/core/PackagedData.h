// Whether all of the packaged data folder is there yet. On the web the data comes in two downloads:
// the rest lands some seconds after the first frame, and what needs a file from it waits for it
// here instead of giving up. Everywhere else the folder is complete from the start.
#pragma once

#include <functional>

namespace gx::PackagedData {
// Some of the packaged data is still on its way.
bool arriving();
// Runs `then` at once when nothing is on its way, else in the frame after the rest has landed.
void WhenComplete(std::function<void()> then);
// For the platform: more data is coming; it has landed (or will not come: files still missing
// then are missing for good).
void SetArriving();
void Arrived();
// For tests: complete, nothing waiting.
void Reset();
}  // namespace gx::PackagedData
