/*
 * Resolves anchors, pivot, anchored position and size delta into a local rectangle and a
 * localPosition, and converts wanted edges or sizes back into those fields. Sizes are recomputed
 * from the fields up the parent chain on each call, while the world-space methods go through
 * matrices, so they reflect a changed position only after Apply has run.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"

namespace gx {

// A parent 200 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5 give width 180 starting at x =
// -90.
Rect RectTransform::RectIn(const Rect& p) const {
  Vector2 size = Mul(anchorMax - anchorMin, p.size()) + sizeDelta;
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Rect RectTransform::ParentRect() const {
  if (RectTransform* p = parentRect()) return p->rect();
  return Rect();
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::Apply(const Rect& p) {
  Vector2 aMin = p.position() + Mul(anchorMin, p.size());
  Vector2 aMax = p.position() + Mul(anchorMax, p.size());
  // The reference point lies between the anchors at the pivot's fraction; size plays no part, so
  // resizing alone does not move the pivot.
  Vector2 ref = aMin + Mul(aMax - aMin, pivot);
  localPosition.x = ref.x + anchoredPosition.x;
  localPosition.y = ref.y + anchoredPosition.y;
  return RectIn(p);
}

// Moves the lower left edges and keeps the upper right ones: size shrinks by d while the pivot
// shifts by its share of d.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta -= d;
  anchoredPosition += Mul(d, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta += d;
  anchoredPosition += Mul(d, pivot);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsetMin({left, bottom});
  // Insets point inwards, but offsets count right and up, hence the signs.
  SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect p = ParentRect();
  Axis(sizeDelta, axis) = size - Axis(p.size(), axis) * (Axis(anchorMax, axis) - Axis(anchorMin, axis));
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  Matrix4x4 m = localToWorldMatrix();
  out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
  out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
  out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
  out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

Vector2 RectTransform::WorldCenter() const {
  Vector2 c = rect().center();
  return XY(localToWorldMatrix().MultiplyPoint3x4({c.x, c.y, 0}));
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
  return XY(worldToLocalMatrix().MultiplyPoint3x4({world.x, world.y, 0}));
}

GameObject* NewUIObject(std::string name, Transform* parent) {
  Scene* s = parent ? parent->gameObject()->scene() : SceneManager::ActiveScene();
  assert(s && "NewUIObject: no active scene; load one with SceneManager::LoadScene first");
  return s->CreateGameObject(std::move(name), parent, std::make_unique<RectTransform>());
}

GameObject* NewUIObject(Scene& scene, std::string name, Transform* parent) {
  return scene.CreateGameObject(std::move(name), parent, std::make_unique<RectTransform>());
}

// Gives null for a null pointer as well as for a plain Transform.
RectTransform* AsRect(Transform* t) { return dynamic_cast<RectTransform*>(t); }

}  // namespace gx
