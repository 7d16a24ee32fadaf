// One finger on the screen as the finger list reports it. Positions are screen pixels, origin at
// the bottom left. A finger stays in the list for the frame in which it lifts (isTouching false,
// wasTouching true) and is gone the frame after.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gx {

struct Finger {
  int index = 0;             // unique among the current fingers; the lowest free number is reused
  bool isTouching = false;   // touching now
  bool wasTouching = false;  // touching in the previous frame
  Vector2 startPos;          // where it touched down
  Vector2 lastPos;           // its position in the previous frame (the touch-down point when new)
  Vector2 currentPos;
  bool startedOverUI = false;  // the touch-down point was over the user interface
  // Lifted by the system (the touch was cancelled, the app lost focus), not by the player: a
  // button held at that moment is let go without a click.
  bool canceled = false;
  // Every position it reported this frame, in order (the touch-down point first when new): with
  // long frames a finger can go a long way round between two frames. Empty when it did not move.
  std::vector<Vector2> pathThisFrame;

  bool pressedDown() const { return isTouching && !wasTouching; }
  bool lifts() const { return wasTouching && !isTouching; }
  // The current / last screen position as a world point `distance` in front of the main camera.
  Vector3 GetWorldPosition(float distance) const;
  Vector3 GetLastWorldPosition(float distance) const;
};

}  // namespace gx
