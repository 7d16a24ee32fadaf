// The wheel's win sparkle: stars round the wheel that burst outwards and twinkle while shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class Image;

class WinSparkle : public ComponentOf<WinSparkle> {
 public:
  std::vector<Ref<Image>> stars;
  float radius = 420;

  void OnEnable() override;
  void Update() override;
  void RemapRefs(CloneMap& map) override;

 private:
  float shownAt_ = 0;
};

}  // namespace gx
