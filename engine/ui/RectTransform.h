// The interface's transform: a rectangle placed inside its parent's rectangle by anchors (fractions
// of the parent), a pivot (fraction of itself), an anchored position and a size delta. It is a
// Transform, so interface objects live in the ordinary object tree and draw in hierarchy order.
// The layout pass writes localPosition from these fields; Apply() does it at once for one object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIMath.h"

namespace gx {

class Scene;
class Graphic;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class AspectRatioFitter;
class Canvas;
class CanvasGroup;
class RectMask2D;

// The interface components of one object, found once and kept until its component list changes
// (type checks on every component dominate the layout and drawing walks otherwise). Callers check
// `enabled()` themselves.
struct UIParts {
  Graphic* graphic = nullptr;   // the first enabled one when asked through enabledGraphic()
  Graphic* graphic2 = nullptr;  // a second graphic (one object normally has one)
  LayoutGroup* group = nullptr;
  LayoutElement* element = nullptr;
  ContentSizeFitter* sizeFitter = nullptr;
  AspectRatioFitter* aspectFitter = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  RectMask2D* mask = nullptr;
  Graphic* enabledGraphic() const;
};

class RectTransform : public ComponentOf<RectTransform, Transform> {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // The rectangle in this object's local space (the pivot is at the origin).
  Rect rect() const;
  // The same for a given parent rectangle (the layout pass passes it down).
  Rect RectIn(const Rect& parentRect) const;
  // The parent's rectangle, or a zero rectangle at the origin for a root.
  Rect ParentRect() const;
  RectTransform* parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

  // Edges relative to the anchors.
  Vector2 offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }
  Vector2 offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vector2::one() - pivot); }
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Stretches over the whole parent with the given insets.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Sets the size along an axis (0 = x, 1 = y) whatever the anchors are.
  void SetSizeWithCurrentAnchors(int axis, float size);
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min, anchorMax = max; }

  // Writes localPosition from the anchors for the given parent rectangle; returns the own rectangle.
  Rect Apply(const Rect& parentRect);
  Rect Apply() { return Apply(ParentRect()); }

  const UIParts& parts() const;

  RectTransform() = default;
  RectTransform(const RectTransform& o)
      : ComponentOf<RectTransform, Transform>(o),
        anchorMin(o.anchorMin),
        anchorMax(o.anchorMax),
        pivot(o.pivot),
        anchoredPosition(o.anchoredPosition),
        sizeDelta(o.sizeDelta) {}

  // Corners in world space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vector3 out[4]) const;
  // The rectangle's centre in world space (screen pixels for a screen canvas): where a tap lands.
  Vector2 WorldCenter() const;
  // The point in this rectangle's local space that a world point projects to (z ignored).
  Vector2 WorldToLocal(Vector2 world) const;

 private:
  mutable UIParts parts_;
  mutable std::vector<int> partsOf_;  // instance ids of the components the parts were found among
};

// A new interface object (with a RectTransform) in the parent's scene, else the active scene.
GameObject* NewUIObject(std::string name, Transform* parent = nullptr);
// The same in a given scene (scene builders, the template store).
GameObject* NewUIObject(Scene& scene, std::string name, Transform* parent = nullptr);
RectTransform* AsRect(Transform* t);
inline RectTransform* RectOf(const GameObject* go) { return go ? AsRect(go->transform()) : nullptr; }

}  // namespace gx
