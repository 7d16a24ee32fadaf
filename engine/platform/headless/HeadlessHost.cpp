/*
 * Sets the screen size once, then steps the engine by a fixed time with no events or waiting.
 */
#include "engine/platform/headless/HeadlessHost.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace gx {

HeadlessHost::HeadlessHost(HeadlessDesc desc) : desc_(desc) { Screen::Set(desc.width, desc.height); }
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Frame() { Engine::Frame(desc_.step); }

void HeadlessHost::RunFrames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void HeadlessHost::RunSeconds(float seconds) {
  // The small slack below stops rounding from adding a frame.
  float end = Time::time() + seconds;
  while (Time::time() < end - 1e-6f) Frame();
}

}  // namespace gx
