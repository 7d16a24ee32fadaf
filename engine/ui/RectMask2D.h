// Clips the drawing and touching of everything below to this object's rectangle (a scroll view's
// viewport). The rectangle is taken axis aligned in screen space.
#pragma once

#include "engine/core/Component.h"

namespace gx {

class RectMask2D : public ComponentOf<RectMask2D> {};

}  // namespace gx
