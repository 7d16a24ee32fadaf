// The start-up screen's slime: a soft blob that breathes and wobbles (its scale squashes and
// stretches on two slow waves) and sways a little.
#pragma once

#include "engine/core/Component.h"

namespace gx {

class SplashSlime : public ComponentOf<SplashSlime> {
 public:
  float squash = 0.07f;
  float speed = 2.2f;
  void Update() override;
};

}  // namespace gx
