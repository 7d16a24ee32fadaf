/*
 * Keeps one clock state for the whole program, which Advance moves on once per frame and the
 * getters read. The totals are summed as double and narrowed to float only on reading.
 */
#include "engine/core/Time.h"

namespace gx::Time {
namespace {
struct State {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double time = 0, unscaledTime = 0, realtime = 0;  // double: long sessions keep their precision
  int frame = 0, targetFps = -1;
} s;
}  // namespace

float deltaTime() { return s.delta; }
float unscaledDeltaTime() { return s.unscaledDelta; }
float time() { return static_cast<float>(s.time); }
float unscaledTime() { return static_cast<float>(s.unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
int frameCount() { return s.frame; }
float timeScale() { return s.scale; }
void SetTimeScale(float scale) { s.scale = scale < 0 ? 0 : scale; }
int targetFrameRate() { return s.targetFps; }
void SetTargetFrameRate(int fps) { s.targetFps = fps; }

void Advance(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  s.unscaledDelta = realDelta;
  // The current scale applies to the whole step: 0.02 real seconds at scale 0.5 add 0.01 game
  // seconds.
  s.delta = realDelta * s.scale;
  s.time += s.delta;
  s.unscaledTime += realDelta;
  s.realtime += realDelta;
  ++s.frame;
}
void Reset() {
  // The target rate is a setting rather than elapsed time, so it outlives the reset; the scale
  // goes back to 1.
  int fps = s.targetFps;
  s = State{};
  s.targetFps = fps;
}
}  // namespace gx::Time
