// Blends a paintable texture, a little every frame, back towards a picture × colour: the amount
// grows at `speed` per second and is blended in whenever it passes `threshold`, so the paint
// fades out over a few seconds without a pass every frame.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gx {
class PaintableTexture;
class Texture;

class GradualFade : public ComponentOf<GradualFade> {
 public:
  Ref<PaintableTexture> paintableTexture;
  std::shared_ptr<Texture> fadeTexture;  // none: the colour alone
  Color fadeColor{1, 1, 1, 1};
  float threshold = 0.1f;
  float speed = 1;

  void Update() override;
  // Blends now, whatever has accumulated (tests, and a fade on request).
  void FadeNow(float amount);
  float accumulated() const { return accumulated_; }

 private:
  float accumulated_ = 0;
};

}  // namespace gx
