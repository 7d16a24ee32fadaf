#include "game/scenes/BowlFraming.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

namespace BowlFrame {

namespace {
constexpr Vector2 kReference{1080, 1920};
constexpr float kSideMargin = 0.3f;  // table showing beside the rim, world units
}  // namespace

Framing For(Vector2 screen, float bowlRadius) {
  if (screen.x <= 0 || screen.y <= 0) return {bowlRadius + kSideMargin, 0};
  const float aspect = screen.x / screen.y;
  // The same scale the interface's canvas takes, so the bands are the bars' real heights.
  const float canvasHeight = screen.y / Canvas::ScaleFor(screen, kReference, Canvas::ScreenMatchMode::Expand, 0.5f);
  const float top = kTopBand / canvasHeight, bottom = kBottomBand / canvasHeight;
  const float free = std::max(0.2f, 1 - top - bottom);
  const float half = bowlRadius + kSideMargin;
  Framing f;
  f.orthographicSize = std::max(half / aspect, half / free);
  // World y = 0 shows at the middle of the free band, measured from the screen's bottom.
  const float centre = bottom + free / 2;
  f.cameraY = (0.5f - centre) * 2 * f.orthographicSize;
  return f;
}

}  // namespace BowlFrame

void BowlFraming::LateUpdate() {
  if (Screen::width() != fittedW_ || Screen::height() != fittedH_) Apply();
}

void BowlFraming::Apply() {
  Camera* cam = gameObject()->GetComponent<Camera>();
  if (!cam) return;
  fittedW_ = Screen::width();
  fittedH_ = Screen::height();
  const BowlFrame::Framing f =
      BowlFrame::For({static_cast<float>(fittedW_), static_cast<float>(fittedH_)}, bowlRadius);
  // A zoom someone else set (the creation flow) is theirs; they come back to the fitted size.
  if (fittedSize_ == 0 || cam->orthographicSize == fittedSize_) cam->orthographicSize = f.orthographicSize;
  SlimePhysics* slime = SlimePhysics::Instance;
  if (slime && slime->MainCamera == cam) slime->initialCameraSize = f.orthographicSize;
  fittedSize_ = f.orthographicSize;
  Vector3 p = transform()->localPosition;
  transform()->localPosition = {p.x, f.cameraY, p.z};
}

}  // namespace gx
