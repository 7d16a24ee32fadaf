/*
 * Collects callbacks from any thread and runs them in posting order when Drain is called, which
 * Install ties to the input phase. One mutex guards the shared list.
 */
#include "engine/services/ServiceQueue.h"

#include <mutex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HookOrder.h"
#include "engine/services/ClipRecorder.h"
#include "engine/services/LiveCamera.h"

namespace gx::Services {
namespace {
std::mutex& Lock() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
}  // namespace

void Post(std::function<void()> f) {
  std::lock_guard<std::mutex> g(Lock());
  Queue().push_back(std::move(f));
}

void Drain() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> g(Lock());
    // Swapped out under the lock but run without it, so a callback may itself call Post; what it
    // adds waits for the next Drain.
    now.swap(Queue());
  }
  for (auto& f : now) f();
}

void Install() {
  Engine::AddHook(
      FramePhase::Input,
      [] {
        Drain();
        LiveCamera::UpdateAll();
      },
      HookOrder::Services);
  Engine::AddHook(FramePhase::Render, ClipRecorder::PlatformFrame, HookOrder::ClipFrame);
}

}  // namespace gx::Services
