#include "game/scenes/BowlFraming.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

namespace BowlFrame {

namespace {
constexpr Vector2 kReference{1080, 1920};
constexpr float kSideMargin = 0.3f;  // table showing beside the rim, world units
}  // namespace

float OrthographicSizeFor(Vector2 screen, float bowlRadius, float topBand, float bottomBand) {
  if (screen.x <= 0 || screen.y <= 0) return bowlRadius + kSideMargin;
  const float aspect = screen.x / screen.y;
  // The same scale the interface's canvas takes, so the bands are the bars' real heights.
  const float canvasHeight = screen.y / Canvas::ScaleFor(screen, kReference, Canvas::ScreenMatchMode::Expand, 0.5f);
  // Centred on the screen (scripts and the interface place things around the middle), so the
  // wider of the two bands bounds both sides.
  const float band = std::max(topBand, bottomBand) / canvasHeight;
  const float free = std::max(0.2f, 1 - 2 * band);
  const float half = bowlRadius + kSideMargin;
  return std::max(half / aspect, half / free);
}

}  // namespace BowlFrame

void BowlFraming::LateUpdate() {
  if (Screen::width() != fittedW_ || Screen::height() != fittedH_) Apply();
}

void BowlFraming::SetPainting(bool painting) {
  if (painting == painting_) return;
  painting_ = painting;
  Apply();
}

void BowlFraming::Apply() {
  Camera* cam = gameObject()->GetComponent<Camera>();
  if (!cam) return;
  fittedW_ = Screen::width();
  fittedH_ = Screen::height();
  const Vector2 screen{static_cast<float>(fittedW_), static_cast<float>(fittedH_)};
  const float size = painting_ ? BowlFrame::OrthographicSizeFor(screen, bowlRadius, BowlFrame::kPainterTopBand,
                                                                BowlFrame::kPainterBottomBand)
                               : BowlFrame::OrthographicSizeFor(screen, bowlRadius);
  // A zoom someone else set (the creation flow) is theirs; they come back to the fitted size.
  if (fittedSize_ == 0 || cam->orthographicSize == fittedSize_) cam->orthographicSize = size;
  SlimePhysics* slime = SlimePhysics::Instance;
  if (slime && slime->MainCamera == cam) slime->initialCameraSize = size;
  fittedSize_ = size;
}

}  // namespace gx
