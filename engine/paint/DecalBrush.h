// A brush: colour, opacity, radius (world units) and the decal picture that shapes its dabs
// (alpha is coverage, colour tints; none: a soft round dab).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gx {
class Texture;

class DecalBrush : public ComponentOf<DecalBrush> {
 public:
  Color color{1, 0.2f, 0.4f, 1};
  float opacity = 1;
  float radius = 0.1f;
  std::shared_ptr<Texture> decalTexture;
  // Distance between dabs along a stroke, as a share of the radius.
  float spacing = 0.2f;
};

}  // namespace gx
