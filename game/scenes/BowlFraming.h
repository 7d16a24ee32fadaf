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

// The painter's bands: its tool rows at the top, its two rows of colours over the wallet at the bottom.
inline constexpr float kPainterTopBand = 410;
inline constexpr float kPainterBottomBand = 530;

// Half the main camera's view height (orthographic size) for a screen of this many pixels, showing a
// bowl of `bowlRadius` (rim included) in the middle, clear of bands of these heights.
float OrthographicSizeFor(Vector2 screen, float bowlRadius, float topBand = kTopBand, float bottomBand = kBottomBand);
}  // namespace BowlFrame

class Camera;

// On the main camera: applies BowlFrame::For.
class BowlFraming : public ComponentOf<BowlFraming> {
 public:
  float bowlRadius = 5;  // to the rim's outer edge, world units

  // Before the first frame is drawn, and again after every change of the screen's size.
  void LateUpdate() override;
  // The painter's bars are taller than the play screen's: the bowl steps back between them while
  // painting, and comes forward again after.
  void SetPainting(bool painting);

 private:
  void Apply();
  bool painting_ = false;
  int fittedW_ = -1, fittedH_ = -1;
  float fittedSize_ = 0;
};

}  // namespace gx
