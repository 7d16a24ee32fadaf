// Where the dabs of one frame's stroke segment go: evenly along the finger's path on screen, close
// enough that dabs overlap however far the finger moved, and never more than a frame allows.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gx::StrokeSpacing {
// Points after `from` up to and including `to`, `stepPixels` apart at most (the last step may be
// shorter); at most `maxPoints`, spread evenly when the segment would need more. A segment with no
// length gives no points.
std::vector<Vector2> Segment(Vector2 from, Vector2 to, float stepPixels, int maxPoints);
}  // namespace gx::StrokeSpacing
