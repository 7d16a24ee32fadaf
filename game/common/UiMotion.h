// Interface elements moved over time by staged routines.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace gx {

// Moves the element's anchored position in a straight line to `to` over `duration` game seconds,
// from where it is at the first step; ends exactly at `to`.
Routine MoveRectTransformToAnchoredPosition(Ref<RectTransform> rtrans, Vector2 to, float duration);

}  // namespace gx
