/*
 * Saves up fade over the frames and spends it in one blending pass when the threshold is reached.
 */
#include "engine/paint/GradualFade.h"

#include "engine/core/Time.h"
#include "engine/paint/PaintPass.h"
#include "engine/paint/PaintableTexture.h"

namespace gx {

void GradualFade::Update() {
  PaintableTexture* t = paintableTexture.get();
  if (!t || !t->isPrepared()) return;
  accumulated_ += speed * Time::deltaTime();
  // At speed 1 and threshold 0.1, frames of 0.03 s blend 0.12 on every fourth frame.
  if (accumulated_ < threshold) return;
  FadeNow(accumulated_);
  accumulated_ = 0;
}

void GradualFade::FadeNow(float amount) {
  PaintableTexture* t = paintableTexture.get();
  if (t && t->target()) PaintPass::Fade(*t->target(), fadeTexture.get(), fadeColor, amount);
}

}  // namespace gx
