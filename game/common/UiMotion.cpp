/*
 * Slides an element by elapsed game time rather than by frame count.
 */
#include "game/common/UiMotion.h"

#include "engine/core/Time.h"

namespace gx {

Routine MoveRectTransformToAnchoredPosition(Ref<RectTransform> rtrans, Vector2 to, float duration) {
  if (!rtrans) co_return;
  const Vector2 from = rtrans->anchoredPosition;
  const float start = Time::time();
  // A zero duration skips the loop, so nothing is divided by it and the element jumps to `to`.
  while (Time::time() < start + duration) {
    if (!rtrans) co_return;
    const float t = (Time::time() - start) / duration;
    rtrans->anchoredPosition = from + (to - from) * t;
    co_await NextFrame{};
  }
  if (rtrans) rtrans->anchoredPosition = to;
}

}  // namespace gx
