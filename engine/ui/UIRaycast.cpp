/*
 * Filters the shared walk by flag and screen clip before inverting a matrix, then reverses draw
 * order.
 */
#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/ui/UIWalk.h"

namespace gx {

std::vector<UIHit> RaycastUI(Vector2 p) {
  std::vector<UIHit> hits;
  WalkUI([&](const UIVisit& v) {
    if (!v.raycastable || !v.graphic->raycastTarget) return;
    if (v.clip && !v.clip->Contains(p)) return;
    // Raycast takes a point in the rectangle's local space, so the screen point goes back through
    // the matrix.
    Vector3 local = v.toScreen.inverse().MultiplyPoint3x4({p.x, p.y, 0});
    if (v.graphic->Raycast({local.x, local.y}, v.rect)) hits.push_back({v.graphic, v.graphic->gameObject()});
  });
  std::reverse(hits.begin(), hits.end());  // drawn last = on top
  return hits;
}

bool IsPointOverUI(Vector2 p) { return !RaycastUI(p).empty(); }

}  // namespace gx
