// An image: a sprite (or plain colour without one) tinted by `color`, drawn whole, 9-sliced
// (corners keep their size, edges and middle stretch: rounded panels and buttons) or filled
// (a share `fillAmount` shown, horizontally, vertically or radially around the centre).
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace gx {

class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };
  enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;  // sliced: sprite pixels per canvas unit of border

  void Populate(UIMeshWriter& out, const Rect& r, float pixelsPerUnit) override;
  // Sizes the rectangle to the sprite's pixels (one canvas unit each).
  void SetNativeSize();
  float preferredWidth() const override { return sprite ? sprite->rect.width : -1; }
  float preferredHeight(float) const override { return sprite ? sprite->rect.height : -1; }

 private:
  void Sliced(UIMeshWriter& out, const Rect& r, Color c) const;
  void Filled(UIMeshWriter& out, const Rect& r, Color c) const;
};

// Any texture with a texture-coordinate rectangle: icons, the camera picture.
class RawImage : public ComponentOf<RawImage, Graphic> {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
  void Populate(UIMeshWriter& out, const Rect& r, float pixelsPerUnit) override;
  float preferredWidth() const override;
  float preferredHeight(float) const override;
};

}  // namespace gx
