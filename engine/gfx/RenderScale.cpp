/*
 * Lowers the scene's resolution when drawn frames take too long. Start installs Measure as a hook
 * just after presenting; it times consecutive drawn frames and feeds them to a FrameBudget, and
 * when that changes its step, Apply passes the new size to Display. All of it shares the one State
 * behind S().
 */
#include "engine/gfx/RenderScale.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Redraw.h"

namespace gx {

FrameBudget::FrameBudget(float budget, int window, std::vector<float> steps, int skip)
    : budget_(budget),
      window_(std::max(1, window)),
      skip_(std::max(0, skip)),
      steps_(steps.empty() ? std::vector<float>{1.0f} : std::move(steps)) {}

bool FrameBudget::Add(float seconds) {
  if (skip_ > 0) {
    --skip_;
    return false;
  }
  frames_.push_back(seconds);
  if (static_cast<int>(frames_.size()) < window_) return false;
  // Only the middle element needs its sorted place: with a window of 15 that is index 7, the
  // eighth shortest, so a few slow frames do not cause a step.
  std::nth_element(frames_.begin(), frames_.begin() + window_ / 2, frames_.end());
  median_ = frames_[static_cast<std::size_t>(window_ / 2)];
  frames_.clear();
  const std::size_t was = step_;
  if (first_) {
    // The fragment work goes with the pixels, the square of the scale.
    first_ = false;
    // With a budget of 22.2 ms, a median of 30 ms at scale 1 predicts 30 × 0.5625 = 16.9 ms at
    // 0.75, which fits. A median of 50 ms predicts 28.1 ms there, so the loop goes on to 0.5.
    const float k = steps_[step_];
    while (step_ + 1 < steps_.size() && median_ * (steps_[step_] * steps_[step_]) / (k * k) > budget_) ++step_;
  } else if (median_ > budget_ && step_ + 1 < steps_.size()) {
    ++step_;
  }
  return step_ != was;
}

namespace RenderScale {
namespace {
struct State {
  bool on = false;
  int samples = 1;
  FrameBudget budget;
  bool last = false;  // the previous frame was drawn
  std::chrono::steady_clock::time_point at;
};
State& S() {
  static State s;
  return s;
}

void Apply() {
  State& s = S();
  const float k = s.budget.scale();
  Display::SetSceneAntiAliasing(s.samples);
  // Sizes are truncated to whole pixels and kept at 1 or more; 1920x1080 at 0.75 becomes 1440x810.
  if (k >= 1.0f)
    Display::SetResolution(0, 0, true);
  else
    Display::SetResolution(std::max(1, static_cast<int>(static_cast<float>(Display::nativeWidth()) * k)),
                           std::max(1, static_cast<int>(static_cast<float>(Display::nativeHeight()) * k)), true);
}

// After the scene is shown: the time from the last drawn frame to this one, when both were drawn.
void Measure() {
  State& s = S();
  if (!s.on) return;
  const bool drawn = Redraw::drawing() && Graphics::hasDevice();
  const auto now = std::chrono::steady_clock::now();
  // Both frames must be drawn, since a gap that spans skipped frames would count idle time as
  // drawing time.
  if (drawn && s.last) {
    const float took = std::chrono::duration<float>(now - s.at).count();
    if (s.budget.Add(took)) {
      char line[160];
      std::snprintf(line, sizeof line, "Render scale %.2f of %dx%d: drawn frames took %.1f ms (median)",
                    static_cast<double>(s.budget.scale()), Display::nativeWidth(), Display::nativeHeight(),
                    static_cast<double>(s.budget.lastMedian()) * 1000.0);
      Log::Info(line);
      Apply();
    }
  }
  s.last = drawn;
  s.at = now;
}
}  // namespace

void Start(int samples, float lowest) {
  // Stop leaves the hook in place and only clears `on`, so starting again must not add a second
  // one.
  static bool installed = false;
  if (!installed) {
    Engine::AddHook(FramePhase::Render, Measure, HookOrder::Present + 1);
    installed = true;
  }
  State& s = S();
  std::vector<float> steps{1.0f};
  for (float k : {0.75f, 0.5f})
    if (k >= lowest) steps.push_back(k);
  // A fresh budget restarts at full scale and drops its first 5 durations by default, so the first
  // choice comes with the 20th.
  s.budget = FrameBudget(1.0f / 45.0f, 15, steps);
  s.samples = samples;
  s.on = true;
  s.last = false;
  Apply();
  Log::Info("Render scale 1.00 of " + std::to_string(Display::nativeWidth()) + "x" +
            std::to_string(Display::nativeHeight()) + " with " + std::to_string(samples) + " samples a pixel");
}

void Stop() {
  State& s = S();
  s.on = false;
  s.samples = 1;
  Display::SetSceneAntiAliasing(1);
  Display::SetResolution(0, 0, false);
}

// The budget keeps its last step after Stop, hence the test of `on`.
float scale() { return S().on ? S().budget.scale() : 1.0f; }

}  // namespace RenderScale
}  // namespace gx
