// Hit tests against the interface: which elements lie under a screen point (pixels, origin bottom
// left), topmost first. Only graphics that take touches count, inside their clip, and not below a
// group that lets touches through.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace gx {

struct UIHit {
  Graphic* graphic;
  GameObject* gameObject;
};

std::vector<UIHit> RaycastUI(Vector2 screenPoint);
// True when any element lies under the point.
bool IsPointOverUI(Vector2 screenPoint);

}  // namespace gx
