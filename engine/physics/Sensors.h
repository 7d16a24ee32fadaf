// Sensor volumes: a collider with isSensor set reports the colliders that start and stop touching
// it. Once per frame (see Physics::Install) every pair of enabled colliders on active objects of
// the active scene, at least one of them a sensor and on different objects, is tested; a pair that
// touches now and did not at the last step is "entered", one that no longer touches is "exited".
// Both sides hear of it: every enabled component on a collider's object that is a SensorListener.
// A collider switched on while already overlapping counts as a new entry; switching it off ends
// its contacts (a side still switched on hears the exit), so switching it on again enters again.
#pragma once

#include "engine/physics/Collider.h"

namespace gx {

// Mix into a component: class Pointer : public ComponentOf<Pointer>, public SensorListener { ... }.
class SensorListener {
 public:
  virtual ~SensorListener() = default;
  // `self` is the listener's own collider that was touched, `other` the collider that touched it.
  virtual void OnSensorEnter(Collider* /*self*/, Collider* /*other*/) {}
  virtual void OnSensorExit(Collider* /*self*/, Collider* /*other*/) {}
};

namespace Sensors {
// Finds the contacts that began and ended since the last step and tells the listeners.
void Step();
// Forgets every contact without telling anyone (scene changes, tests).
void Reset();
// Whether two colliders touch now, whatever their enabled state.
bool Touching(const Collider& a, const Collider& b);
}  // namespace Sensors

}  // namespace gx
