/*
 * Keeps a content rectangle positioned against a view, either from a finger's movement or from a
 * stored velocity. The drag handlers place the content directly, while LateUpdate calls Step,
 * which runs the spring and glide when no drag is on. Both paths ask CalculateOffset how far the
 * content falls short of the view and write through SetContentAnchoredPosition. During a drag,
 * Step also measures the content's movement into velocity, which is what carries on after release.
 * Change events come from Step alone, by comparing against the position it saw last.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace gx {

namespace {
// How far content dragged past an end follows the finger: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize but never reaches it, and keeps the sign of over. With viewSize 100, over
  // 100 gives (1 - 1 / 1.55) * 100, about 35.5.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return AsRect(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = view();
  Rect r = v ? v->rect() : Rect();
  return {r.position(), {r.xMax(), r.yMax()}};
}

// Measured in the view's local space, so the result compares directly with ViewBounds. All four
// corners are transformed because a rotated content has its extremes at any of them.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return {};
  Rect r = c->rect();
  Matrix4x4 m = v->worldToLocalMatrix() * c->localToWorldMatrix();
  Vector2 mn{INFINITY, INFINITY}, mx{-INFINITY, -INFINITY};
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (Vector2 p : corners) {
    Vector3 q = m.MultiplyPoint3x4({p.x, p.y, 0});
    mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
    mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
  }
  // Content smaller than the view behaves as if it filled it, anchored at its pivot.
  Bounds vb = ViewBounds();
  // View 100 high, content 60, pivot 1: the excess of 40 all goes below, so the content rests at
  // the top. Pivot 0.5 would add 20 on each side.
  for (int a = 0; a < 2; ++a) {
    float size = Axis(mx, a) - Axis(mn, a), viewSize = Axis(vb.max, a) - Axis(vb.min, a);
    if (size < viewSize) {
      float excess = viewSize - size;
      float pivot = Axis(c->pivot, a);
      Axis(mn, a) -= excess * pivot;
      Axis(mx, a) += excess * (1 - pivot);
    }
  }
  return {mn, mx};
}

// Returns the correction to add after moving the content by delta so that it covers the view
// again. With the view at 0..100 and the moved content at -150..80, y is 20. ContentBounds pads
// small content to the view's size, so only one end of an axis can fall short.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds cb = ContentBounds(), vb = ViewBounds();
  if (horizontal) {
    float mn = cb.min.x + delta.x, mx = cb.max.x + delta.x;
    if (mn > vb.min.x)
      offset.x = vb.min.x - mn;
    else if (mx < vb.max.x)
      offset.x = vb.max.x - mx;
  }
  if (vertical) {
    float mn = cb.min.y + delta.y, mx = cb.max.y + delta.y;
    if (mx < vb.max.y)
      offset.y = vb.max.y - mx;
    else if (mn > vb.min.y)
      offset.y = vb.min.y - mn;
  }
  return offset;
}

Vector2 ScrollRect::LocalCursor(Vector2 screen) const {
  RectTransform* v = view();
  return v ? v->WorldToLocal(screen) : screen;
}

// A locked axis keeps its present coordinate whatever the caller passes, and an unchanged position
// returns before Apply.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) p.x = c->anchoredPosition.x;
  if (!vertical) p.y = c->anchoredPosition.y;
  if (p == c->anchoredPosition) return;
  c->anchoredPosition = p;
  c->Apply();
}

// Pressing stops a glide, but a second finger landing during a drag must not wipe the speed being
// measured.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  if (!dragging_) velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content || dragging_) return;
  dragPointer_ = e.pointerId;
  pointerStart_ = LocalCursor(e.position);
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
}

// Works from the positions stored at the start of the drag, so rounding and rubber-band
// corrections do not add up from event to event.
void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content || e.pointerId != dragPointer_) return;
  Vector2 delta = LocalCursor(e.position) - pointerStart_;
  Vector2 pos = contentStart_ + delta;
  // The bounds reflect where the content is now, so the delta is taken from there and not from
  // contentStart_.
  Vector2 offset = CalculateOffset(pos - content->anchoredPosition);
  pos += offset;
  if (movementType == MovementType::Elastic) {
    Bounds vb = ViewBounds();
    // pos now sits exactly at the end, and this gives part of the overshoot back. In a view 100
    // wide, 100 too far right gives offset -100 and leaves the content about 35.5 past the end.
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.max.x - vb.min.x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.max.y - vb.min.y);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.pointerId == dragPointer_) dragging_ = false;
}

// OnBeginDrag refuses while dragging_ is set, so a drag cut off by hiding would otherwise block
// later ones.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {0, 0};
}

void ScrollRect::OnEnable() { laidOut_ = false; }

void ScrollRect::LateUpdate() {
  // Shown this frame: the layout of a list filled while it was hidden is not done until the next
  // input phase, and springing toward stale bounds would fling the list.
  if (!laidOut_) {
    laidOut_ = true;
    return;
  }
  Step(Time::unscaledDeltaTime());
}

// The order matters: move, measure the drag speed against prevPosition_, and only then overwrite
// prevPosition_. A zero dt is turned away because the speed is divided by it.
void ScrollRect::Step(float dt) {
  RectTransform* c = content.get();
  if (!c || dt <= 0) return;
  Vector2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != Vector2{0, 0} || velocity != Vector2{0, 0})) {
    Vector2 pos = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
        float speed = Axis(velocity, a);
        float cur = Axis(c->anchoredPosition, a);
        Axis(pos, a) = Mathf::SmoothDamp(cur, cur + Axis(offset, a), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        Axis(velocity, a) = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135, one step of a second
        // and two of half a second (about 0.367 each) both leave 13.5% of the speed.
        Axis(velocity, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(Axis(velocity, a)) < 1) Axis(velocity, a) = 0;
        Axis(pos, a) += Axis(velocity, a) * dt;
      } else {
        Axis(velocity, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      Vector2 o = CalculateOffset(pos - c->anchoredPosition);
      pos += o;
    }
    SetContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && hasPrev_) {
    // Blends toward the latest speed, by a fifth at dt 0.02. A finger that rests before lifting
    // lets the value sink, so the list is not flung.
    Vector2 v = (c->anchoredPosition - prevPosition_) / dt;
    velocity = Vector2::Lerp(velocity, v, dt * 10);
  }
  if (!horizontal) velocity.x = 0;
  if (!vertical) velocity.y = 0;
  // Notices moves from any source, not just this step. The first pass only records the position,
  // and storing it after the event means a listener's own move raises no second event.
  if (!hasPrev_ || c->anchoredPosition != prevPosition_) {
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = c->anchoredPosition;
    hasPrev_ = true;
  }
}

// View 0..100 and content -150..150 give a range of 200 and a result of 150 / 200 = 0.75. An axis
// with nothing to scroll reports 0.5.
Vector2 ScrollRect::normalizedPosition() {
  Bounds cb = ContentBounds(), vb = ViewBounds();
  Vector2 n;
  for (int a = 0; a < 2; ++a) {
    float range = (Axis(cb.max, a) - Axis(cb.min, a)) - (Axis(vb.max, a) - Axis(vb.min, a));
    Axis(n, a) = range > 0 ? (Axis(vb.min, a) - Axis(cb.min, a)) / range : 0.5f;
  }
  return n;
}

// Inverts normalizedPosition: it finds where the content's minimum must lie and shifts by the
// difference. n is not clamped, and axes with nothing to scroll stay put.
void ScrollRect::SetNormalizedPosition(Vector2 n) {
  RectTransform* c = content.get();
  if (!c) return;
  Bounds cb = ContentBounds(), vb = ViewBounds();
  Vector2 pos = c->anchoredPosition;
  for (int a = 0; a < 2; ++a) {
    float range = (Axis(cb.max, a) - Axis(cb.min, a)) - (Axis(vb.max, a) - Axis(vb.min, a));
    if (range <= 0) continue;
    float wantMin = Axis(vb.min, a) - Axis(n, a) * range;
    Axis(pos, a) += wantMin - Axis(cb.min, a);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::RemapRefs(CloneMap& map) {
  map(content);
  map(viewport);
  onValueChanged.RemapRefs(map);
}

}  // namespace gx
