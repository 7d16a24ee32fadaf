// Drawing only frames that differ: before anything is drawn, the render passes note what they
// would draw (a hash of the cameras, lights, meshes, materials, pictures and the interface's
// quads); when all of it equals the last drawn frame, this frame is not drawn and the backend
// shows the last one again (no swap). The loop itself keeps running: input, updates, sounds.
// A pass that cannot describe its output (or a screenshot of the screen) asks with Request().
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace gx {

// A running 64-bit hash (FNV-1a) of plain values.
struct FrameSignature {
  uint64_t value = 1469598103934665603ull;
  void Add(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    Add(&v, sizeof v);
  }
  // A value counted in steps of 1/per: a change that stays inside one step changes nothing.
  void AddStep(float v, float per) {
    const float s = v * per;
    Add(std::isfinite(s) ? static_cast<int32_t>(std::lround(std::clamp(s, -1e9f, 1e9f))) : INT32_MIN);
  }
};

namespace Redraw {
// A pass's share of this frame's signature.
void Note(uint64_t part);
// The next check draws whatever the signature says.
void Request();
// The render hook (HookOrder::RedrawCheck): compares this frame's signature with the last drawn one.
void Check();
// This frame is being drawn (passes and the backend's swap follow it).
bool drawing();
// Frames in a row that were not drawn; frames drawn and skipped since start (measurements, tests).
int skippedInARow();
uint64_t drawnFrames();
uint64_t skippedFrames();
// Drawing every frame again, whatever changed (tests of the renderer itself).
void SetAlways(bool always);
}  // namespace Redraw

}  // namespace gx
