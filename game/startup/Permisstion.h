// Asks the operating system for the camera permission once, when its scene starts (in the browser
// at the player's next touch, as browsers only ask from a gesture). The answer is not used here.
#pragma once

#include "engine/core/Component.h"

namespace gx {

class Permisstion : public ComponentOf<Permisstion> {
 public:
  static constexpr const char* kPermission = "android.permission.CAMERA";
  void Start() override;
  static int requests();  // how many times it asked (tests)
};

}  // namespace gx
