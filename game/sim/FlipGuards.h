// The two guards that keep a dragged vertex from turning its triangles over (x and y only).
#pragma once

#include "engine/core/Math.h"

namespace gx {

// z of a x b; positive for a neighbour pair of the ring (right, down, down-left, left, up,
// up-right) only when their triangle is turned over.
inline bool IsFlip(Vector3 a, Vector3 b) { return a.x * b.y - a.y * b.x > 0; }

// A vertex moving from a1 to a2 stops at 90 % of the way to the line through b1 and b2 when it
// would cross it; otherwise it reaches a2.
Vector3 HandleTriangleFlip(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2);

}  // namespace gx
