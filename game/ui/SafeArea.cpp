/*
 * Divides the device's safe insets by the canvas scale and stretches the rect inside them: 90 at
 * scale 1.5 becomes 60 canvas units.
 */
#include "game/ui/SafeArea.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace gx::ui {

void SafeArea::Fit() {
  RectTransform* rt = AsRect(transform());
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  if (!rt || !canvas) return;
  float s = canvas->scaleFactor();
  // Guards the divisions below; the rect keeps its last layout.
  if (s <= 0) return;
  Screen::Insets in = Screen::safeInsets();
  rt->Stretch(in.left / s, in.bottom / s, in.right / s, in.top / s);
}

}  // namespace gx::ui
