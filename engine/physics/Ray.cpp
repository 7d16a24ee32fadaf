/*
 * Unprojects a screen point at both ends of the depth range and joins the two into a ray.
 */
#include "engine/physics/Ray.h"

namespace gx {

Ray ScreenPointToRay(const Matrix4x4& viewProjection, Vector2 screenPoint, Vector2 screenSize) {
  float w = screenSize.x > 0 ? screenSize.x : 1.0f;
  float h = screenSize.y > 0 ? screenSize.y : 1.0f;
  // Pixel 480 on a width of 640 gives 0.75 * 2 - 1 = 0.5.
  float nx = screenPoint.x / w * 2.0f - 1.0f;
  float ny = screenPoint.y / h * 2.0f - 1.0f;
  Matrix4x4 inv = viewProjection.inverse();
  Vector3 nearPoint = inv.MultiplyPoint({nx, ny, -1.0f});
  Vector3 farPoint = inv.MultiplyPoint({nx, ny, 1.0f});
  return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace gx
