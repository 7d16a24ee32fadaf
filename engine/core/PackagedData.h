// Whether all of the packaged data folder is there yet. On the web the data comes in two downloads:
// the rest lands some seconds after the first frame, and what needs a file from it waits for it
// here instead of giving up. Everywhere else the folder is complete from the start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace gx::PackagedData {
// Some of the packaged data is still on its way.
bool arriving();
// Runs `then` at once when nothing is on its way, else in the frame after the rest has landed.
void WhenComplete(std::function<void()> then);
// For the platform: more data is coming; it has landed (or will not come: files still missing
// then are missing for good). Arrived runs at most `atMost` of the waiting calls - taking in many
// pictures is slow, so the platform spreads them over frames, calling again while landing().
void SetArriving();
void Arrived(size_t atMost = SIZE_MAX);
// Landed, but some of the calls that waited for it have not run yet.
bool landing();
// For tests: complete, nothing waiting.
void Reset();
}  // namespace gx::PackagedData
