/*
 * Splits a screen segment into evenly spaced points, leaving out its start.
 */
#include "engine/paint/StrokeSpacing.h"

#include <algorithm>
#include <cmath>

namespace gx::StrokeSpacing {

std::vector<Vector2> Segment(Vector2 from, Vector2 to, float stepPixels, int maxPoints) {
  const float length = Vector2::Distance(from, to);
  // Written as a negation so that a NaN length also returns nothing.
  if (!(length > 1e-4f) || maxPoints <= 0) return {};
  const float step = std::max(stepPixels, 0.5f);
  // Length 10 with step 4 gives 3 points, 3.33 apart.
  const int n = std::clamp(static_cast<int>(std::ceil(length / step)), 1, maxPoints);
  std::vector<Vector2> out;
  out.reserve(n);
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    out.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  return out;
}

}  // namespace gx::StrokeSpacing
