/*
 * Projects a world point through the current main camera, then tests it against the viewport's
 * bounds or the interface.
 */
#include "game/common/GuiHelpers.h"

#include "engine/gfx/Camera.h"
#include "engine/ui/UIRaycast.h"

namespace gx::Utilities {

bool IsWorldVectorInScreen(Vector3 point) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  const Vector3 v = cam->WorldToViewportPoint(point);
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

bool IsWorldVectorOverGUI(Vector3 point) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 s = cam->WorldToScreenPoint(point);
  // The hit test takes only x and y; depth is dropped.
  return IsPointOverUI({s.x, s.y});
}

}  // namespace gx::Utilities
