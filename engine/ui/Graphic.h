// Base of everything the interface draws (image, raw image, text): a colour, whether it takes
// touches, and the quads it writes for its rectangle. Controls tint their target graphic through
// `tint`, so animating `color` and pressing a button do not fight.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBatch.h"

namespace gx {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  Color tint = Color::white();  // set by the control that owns this graphic

  RectTransform* rectTransform() const { return AsRect(transform()); }
  // Writes the quads for the rectangle `r` (local space). `pixelsPerUnit` is the canvas scale,
  // so text can rasterise at the size it shows on screen.
  virtual void Populate(UIMeshWriter& out, const Rect& r, float pixelsPerUnit) = 0;
  // Whether a touch at local point `p` hits this graphic (inside its rectangle by default).
  virtual bool Raycast(Vector2 p, const Rect& r) const { return r.Contains(p); }
  // Natural size for layouts (-1: none).
  virtual float preferredWidth() const { return -1; }
  virtual float preferredHeight(float /*width*/) const { return -1; }

  Color drawColor() const { return color * tint; }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace gx
