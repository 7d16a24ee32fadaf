/*
 * Ties a component to the state of its GameObject and answers null, empty or false while it has
 * none. SetEnabled turns a real change of the flag into lifecycle calls when the scene is running.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace gx {

// A copy keeps only the enabled switch: it starts unattached and not yet awoken.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  Scene* s = gameObject_->scene();
  // Otherwise only the flag changes, and no callback runs from here.
  if (!s || !s->running() || s->building()) return;
  if (on)
    s->Activate(this);
  else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
  Routines::Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { Routines::StopAll(this); }

}  // namespace gx
