// Components: behaviour attached to a GameObject, with the lifecycle the game relies on.
//   Awake       once, when the component first becomes part of an active object
//   OnEnable    each time it becomes enabled and active;  OnDisable the reverse
//   Start       once, before its first Update
//   Update, LateUpdate   every frame while enabled and active
//   OnDestroy   when it is destroyed (after OnDisable)
//   OnApplicationFocus / OnApplicationQuit   sent to every active component
// Copies (object templates) go through Clone() and RemapRefs(); see ComponentOf.
#pragma once

#include <memory>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace gx {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  // Behaviour switch; a component that is not enabled gets no frames.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

  // Staged routines owned by this component; they end with it or when its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);  // no-op for an empty or finished handle; clears it
  void StopAllRoutines();

  // A copy of this component for a template copy (set by ComponentOf).
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Points references at copies when the referenced object was copied along (see CloneMap).
  virtual void RemapRefs(CloneMap& /*map*/) {}

 protected:
  Component() = default;
  Component(const Component& o);

 private:
  friend class GameObject;
  friend class Scene;
  friend struct FrameWalk;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
};

// Derive components from ComponentOf<Self> (or ComponentOf<Self, Base>) to get Clone() for free.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace gx
