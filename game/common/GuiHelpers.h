// The interface hit test of Utilities for points of the 3D scene.
#pragma once

#include "engine/core/Math.h"

namespace gx::Utilities {
// True when an interface hit test at the point's screen position (seen by the main camera) finds
// any element. Without a main camera nothing is over the interface.
bool IsWorldVectorOverGUI(Vector3 point);
}  // namespace gx::Utilities
