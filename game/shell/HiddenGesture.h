// A hidden gesture: `taps` presses of one control within `seconds` switch `target` on. The
// settings panel keeps its developer switches behind one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class HiddenGesture : public ComponentOf<HiddenGesture> {
 public:
  Ref<GameObject> target;
  int taps = 5;
  float seconds = 3;
  void Tap();
  void RemapRefs(CloneMap& map) override;

 private:
  int count_ = 0;
  float firstTap_ = -1e9f;
};

}  // namespace gx
