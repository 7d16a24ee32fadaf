// Turning camera pictures upright and laying out the live picture. Pixels are rows bottom to top
// (index x + y × width).
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace gx {
class Texture2D;

namespace CameraPictures {
// Source pixel (x, y) goes to (H − 1 − y, x): a quarter turn anticlockwise; default RGBA format.
std::shared_ptr<Texture2D> rotateFrontTex90AntiClockwise(const Texture2D& src);
// Source pixel (x, y) goes to (y, W − 1 − x): three quarter turns; the source's format, no mip levels.
std::shared_ptr<Texture2D> rotateRearTex270(const Texture2D& src);
// The live picture's vertical scale: front 1 (mirrored −1), rear 1.1 (mirrored −0.9).
float LayoutScaleY(bool front, bool mirrored);
}  // namespace CameraPictures
}  // namespace gx
