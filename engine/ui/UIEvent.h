// The event of a control (a button's click, a slider's value change) with two kinds of listener:
//   - listeners wired in the scene (AddPersistentListener), which the scene builder sets up and which
//     template copies carry along, pointed at the copied target;
//   - listeners added by code at run time (AddListener), which RemoveAllListeners() removes.
// Removing every handler that code added therefore leaves the scene's wiring in place.
// Scene listeners run first, then run-time listeners in the order they were added.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

namespace gx {

using ListenerId = int;

template <class... Args>
class UIEvent {
 public:
  using Fn = std::function<void(Args...)>;

  UIEvent() = default;
  // A copy (template copies) carries the scene's wiring only; run-time listeners belong to the original.
  UIEvent(const UIEvent& o) : persistent_(o.persistent_) {}
  UIEvent& operator=(const UIEvent& o) {
    persistent_ = o.persistent_;
    runtime_.clear();
    return *this;
  }

  ListenerId AddListener(Fn fn) {
    runtime_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(runtime_, [id](const Runtime& r) { return r.id == id; });
  }
  // Every listener that code added; the scene's listeners stay.
  void RemoveAllListeners() { runtime_.clear(); }

  // A scene listener calling `fn(target, args...)`; skipped once the target is destroyed.
  template <class T, class F>
  void AddPersistentListener(T* target, F fn) {
    persistent_.push_back({Ref<Object>(target), [fn](Object* o, Args... a) { fn(*static_cast<T*>(o), a...); }});
  }
  // A scene listener with no target object.
  void AddPersistentListener(Fn fn) {
    persistent_.push_back({Ref<Object>(), [fn](Object*, Args... a) { fn(a...); }});
  }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

  void Invoke(Args... args) {
    // Copies, so a listener may add or remove listeners while the event runs.
    auto persistent = persistent_;
    for (auto& p : persistent) {
      if (p.hasTarget && !p.target) continue;
      p.call(p.target.get(), args...);
    }
    auto runtime = runtime_;
    for (auto& r : runtime) r.fn(args...);
  }

  // For template copies: scene listeners follow their targets into the copy.
  void RemapRefs(CloneMap& map) {
    for (auto& p : persistent_) map(p.target);
  }

 private:
  struct Persistent {
    Persistent(Ref<Object> t, std::function<void(Object*, Args...)> c)
        : target(std::move(t)), call(std::move(c)), hasTarget(static_cast<bool>(target)) {}
    Ref<Object> target;
    std::function<void(Object*, Args...)> call;
    bool hasTarget;
  };
  struct Runtime {
    ListenerId id;
    Fn fn;
  };
  std::vector<Persistent> persistent_;
  std::vector<Runtime> runtime_;
  ListenerId nextId_ = 0;
};

}  // namespace gx
