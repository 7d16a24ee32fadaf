// Staged routines: C++20 coroutines owned by the component that starts them.
//
//   Routine Blink() {
//     auto guard = ScopeExit([&] { RestoreSettings(); });  // runs on every way out, also on stop
//     co_await WaitForSeconds{0.5f};
//     co_await NextFrame{};
//   }
//   blinkCR = StartRoutine(Blink());   ...   StopRoutine(blinkCR);
//
// Waits other than WaitForEndOfFrame resume at the earliest in the next frame, after Update.
// Awaiting a Routine runs it as a child and continues when it ends; stopping the parent stops it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/core/Coroutine.h"

namespace gx {

class Component;

struct WaitForSeconds {
  float seconds;
};  // game time
struct WaitForSecondsRealtime {
  float seconds;
};  // real time
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// Identifies a started routine; empty when default-constructed, stopped or finished.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const;  // true while the routine runs
  bool operator==(const RoutineHandle&) const = default;
};

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct Wait {
    enum class Kind { Ready, GameTime, RealTime, Frame, EndOfFrame, Until, While, Child } kind = Kind::Ready;
    double until = 0;
    int frame = 0;
    std::function<bool()> condition;
    uint64_t child = 0;
  };

  struct promise_type {
    Wait wait;
    Component* owner = nullptr;
    uint64_t id = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    coro::suspend_always await_transform(WaitForSeconds w);
    coro::suspend_always await_transform(WaitForSecondsRealtime w);
    coro::suspend_always await_transform(NextFrame);
    coro::suspend_always await_transform(WaitForEndOfFrame);
    coro::suspend_always await_transform(WaitUntil w);
    coro::suspend_always await_transform(WaitWhile w);
    coro::suspend_always await_transform(Routine child);
    coro::suspend_always await_transform(RoutineHandle other);
    // Anything shared with an isDone() (file requests, ...).
    template <class T>
    auto await_transform(std::shared_ptr<T> request) -> decltype(request->isDone(), coro::suspend_always{}) {
      return await_transform(WaitUntil{[request] { return request->isDone(); }});
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle release() { return std::exchange(h_, {}); }
  // For callers that pace a routine themselves instead of starting it: runs it to its next wait
  // without waiting for it (or to its end). False once it has ended.
  bool Step();

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_{};
};

// Runs a callable when the scope ends, also when a routine is stopped (its frame is destroyed).
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() {
    if (armed_) f_();
  }
  ScopeExit(const ScopeExit&) = delete;
  void Dismiss() { armed_ = false; }

 private:
  F f_;
  bool armed_ = true;
};

// The process-wide list of running routines; the frame loop resumes them.
namespace Routines {
RoutineHandle Start(Component* owner, Routine routine);
void Stop(RoutineHandle handle);
void StopAll(Component* owner);
bool IsRunning(RoutineHandle handle);
int Count();
// Live routines that wait for the next frame or the end of this one: work done a step a frame.
int FrameBound();
void ResumeAfterUpdate();
void ResumeEndOfFrame();
}  // namespace Routines

}  // namespace gx
