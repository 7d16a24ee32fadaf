// Where points of the 3D scene land on the screen, seen by the main camera: inside the view, and
// over the interface.
#pragma once

#include "engine/core/Math.h"

namespace gx::Utilities {
// True when the point's viewport x and y both lie within 0..1. Without a main camera nothing is
// on screen.
bool IsWorldVectorInScreen(Vector3 point);
// True when an interface hit test at the point's screen position (seen by the main camera) finds
// any element. Without a main camera nothing is over the interface.
bool IsWorldVectorOverGUI(Vector3 point);
}  // namespace gx::Utilities
