#include "game/shell/UIBlurEffect.h"

#include "engine/gfx/Blur.h"

namespace gx {

void UIBlurEffect::OnEnable() {
  UIBlur::SetStrength(interpolation);
  UIBlur::SetEnabled(true);
}

void UIBlurEffect::OnDisable() { UIBlur::SetEnabled(false); }

void UIBlurEffect::LateUpdate() { UIBlur::SetStrength(interpolation); }

}  // namespace gx
