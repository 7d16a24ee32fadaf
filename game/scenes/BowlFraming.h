// Keeps the bowl whole on every phone: the main camera's view is sized so that the bowl with its rim
// fits the screen's width and stays clear of the header bar at the top and the bars at the bottom;
// the bowl stays centred on the screen. Follows the screen when its size changes (a browser window
// resized, a phone turned).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gx {

namespace BowlFrame {
// The interface's bands in the canvas's reference units (1080 × 1920, expanded): the header bar, and
// the bottom bars with the slime's properties box.
inline constexpr float kTopBand = 170;
inline constexpr float kBottomBand = 420;

// Half the main camera's view height (orthographic size) for a screen of this many pixels, showing a
// bowl of `bowlRadius` (rim included) in the middle.
float OrthographicSizeFor(Vector2 screen, float bowlRadius);
}  // namespace BowlFrame

class Camera;

// On the main camera: applies BowlFrame::For.
class BowlFraming : public ComponentOf<BowlFraming> {
 public:
  float bowlRadius = 5;  // to the rim's outer edge, world units

  // Before the first frame is drawn, and again after every change of the screen's size.
  void LateUpdate() override;

 private:
  void Apply();
  int fittedW_ = -1, fittedH_ = -1;
  float fittedSize_ = 0;
};

}  // namespace gx
