#include "game/common/GuiHelpers.h"

#include "engine/gfx/Camera.h"
#include "engine/ui/UIRaycast.h"

namespace gx::Utilities {

bool IsWorldVectorOverGUI(Vector3 point) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 s = cam->WorldToScreenPoint(point);
  return IsPointOverUI({s.x, s.y});
}

}  // namespace gx::Utilities
