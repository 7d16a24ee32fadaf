// Keeps exactly one child of its object active (a tool set where one tool is in use).
#pragma once

#include "engine/core/Component.h"

namespace gx {
class Transform;

class IsolateChild : public ComponentOf<IsolateChild> {
 public:
  // Switches `child` on and every other child off; a transform that is not a child switches all off.
  void Isolate(Transform* child);
  void Isolate(int index);
};

}  // namespace gx
