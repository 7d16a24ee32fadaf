// Automatic layout: groups that place their children in a column, a row or a grid with padding
// and spacing, a per-child override of the natural size, a fitter that sizes an object to its
// content (a scroll list's content grows with its entries), and an aspect-ratio fitter.
// The layout pass (ForceUpdateCanvases) runs them parents first.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace gx {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Natural sizes of an object for layouts; negative fields mean "not set".
class LayoutElement : public ComponentOf<LayoutElement> {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children inside `r`, the group's own rectangle.
  virtual void Arrange(RectTransform& self, const Rect& r) = 0;
  // The size the content needs along an axis (0 = x, 1 = y); `other` is the size along the other axis.
  virtual float Preferred(RectTransform& self, int axis, float other) = 0;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool reverseArrangement = false;

  void Arrange(RectTransform& self, const Rect& r) override;
  float Preferred(RectTransform& self, int axis, float other) override;

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
  int axis_ = 1;  // the axis children follow each other along
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() { axis_ = 1; }
};
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HorizontalLayoutGroup() { axis_ = 0; }
};

class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange(RectTransform& self, const Rect& r) override;
  float Preferred(RectTransform& self, int axis, float other) override;

 private:
  int Columns(RectTransform& self, float width, int count) const;
};

class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

class AspectRatioFitter : public ComponentOf<AspectRatioFitter> {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;  // width / height
};

namespace Layout {
// Natural size of an object along an axis, from its layout element, layout group or graphic;
// `other` is its size along the other axis (text height depends on width). -1 when it has none.
float PreferredSize(RectTransform& rt, int axis, float other);
float MinSize(RectTransform& rt, int axis, float other);
float FlexibleSize(RectTransform& rt, int axis);
// Children that take part in the parent's layout: active, rectangle transforms, not ignoring layout.
void LayoutChildren(RectTransform& parent, std::vector<RectTransform*>& out);
// Lays out `rt` and its subtree inside the parent rectangle.
void LayoutTree(RectTransform& rt, const Rect& parentRect);
// Places a child at (pos, size) measured from the parent's top-left, along one axis.
void SetChildAlongAxis(RectTransform& child, const Rect& parent, int axis, float pos, float size);
}  // namespace Layout

}  // namespace gx
