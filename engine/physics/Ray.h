// A half line in world space, and the ray through a screen point of a camera.
#pragma once

#include "engine/core/Math.h"

namespace gx {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The ray from the near plane through a screen point (framebuffer pixels, origin bottom left) of a
// camera with this projection × view matrix, on a screen of that size. Works for perspective and
// orthographic projections alike.
Ray ScreenPointToRay(const Matrix4x4& viewProjection, Vector2 screenPoint, Vector2 screenSize);

}  // namespace gx
