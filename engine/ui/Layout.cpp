/*
 * Sizes and places interface rectangles in one walk from parent to child. LayoutTree lets the
 * fitters change an object's size delta, turns its anchors into a rectangle, has its group write
 * the children's anchors, positions and sizes, and then visits the children, which read those
 * fields in turn. Size questions run ahead of the walk: a fitter or group asks PreferredSize,
 * which may ask a nested group, and so on down to layout elements and graphics. The RectTransform
 * fields are the shared state, so a parent must be finished before its children are visited.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace gx {

namespace {
// Makes a disabled component count as absent, because parts() hands out components whether enabled
// or not.
template <class T>
T* On(T* p) {
  return p && p->enabled() ? p : nullptr;
}
LayoutElement* ElementOf(const RectTransform& rt) { return On(rt.parts().element); }
// Layout positions run right from the left edge and down from the top edge, so the vertical start
// is the top padding.
float PaddingStart(const RectOffset& p, int axis) { return axis == 0 ? p.left : p.top; }
float PaddingTotal(const RectOffset& p, int axis) { return axis == 0 ? p.horizontal() : p.vertical(); }
// Alignment share along an axis measured from the start edge (left, or top).
float AlignShare(TextAnchor a, int axis) { return axis == 0 ? AnchorX(a) : 1.0f - AnchorY(a); }
}  // namespace

namespace Layout {

void LayoutChildren(RectTransform& parent, std::vector<RectTransform*>& out) {
  out.clear();
  for (Transform* t : parent.children()) {
    if (!t->gameObject()->activeSelf()) continue;
    RectTransform* rt = AsRect(t);
    if (!rt) continue;
    if (LayoutElement* le = ElementOf(*rt); le && le->ignoreLayout) continue;
    out.push_back(rt);
  }
}

// Only an enabled layout element can set a minimum. The content of a group or graphic does not
// count, so a fitter in MinSize mode gives 0 without one.
float MinSize(RectTransform& rt, int axis, float) {
  if (LayoutElement* le = ElementOf(rt)) {
    float v = axis == 0 ? le->minWidth : le->minHeight;
    if (v >= 0) return v;
  }
  return 0;
}

// The first source with a size wins: layout element, then group, then graphic. The result is
// raised to the minimum, so minWidth 80 with a graphic preferring 50 gives 80, and with no source
// the minimum itself comes back.
float PreferredSize(RectTransform& rt, int axis, float other) {
  float minV = MinSize(rt, axis, other);
  if (LayoutElement* le = ElementOf(rt)) {
    float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
    if (v >= 0) return std::max(v, minV);
  }
  // A group answers before the graphic, so a panel with a background sprite is sized by its
  // children and not by the sprite.
  if (LayoutGroup* g = On(rt.parts().group)) return std::max(g->Preferred(rt, axis, other), minV);
  if (Graphic* gr = rt.parts().enabledGraphic()) {
    float v = axis == 0 ? gr->preferredWidth() : gr->preferredHeight(other);
    if (v >= 0) return std::max(v, minV);
  }
  return minV;
}

float FlexibleSize(RectTransform& rt, int axis) {
  if (LayoutElement* le = ElementOf(rt)) {
    float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    if (v >= 0) return v;
  }
  return 0;
}

// Overwrites the child's anchors on this axis with one edge, so that sizeDelta is the plain size.
// At pos 10, size 40 and pivot 0.5, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30, as y
// grows upward.
void SetChildAlongAxis(RectTransform& child, const Rect&, int axis, float pos, float size) {
  float edge = axis == 0 ? 0.0f : 1.0f;
  Axis(child.anchorMin, axis) = edge;
  Axis(child.anchorMax, axis) = edge;
  Axis(child.sizeDelta, axis) = size;
  if (axis == 0)
    child.anchoredPosition.x = pos + size * child.pivot.x;
  else
    child.anchoredPosition.y = -pos - size * (1.0f - child.pivot.y);
}

void LayoutTree(RectTransform& rt, const Rect& parentRect) {
  GameObject* go = rt.gameObject();
  // An inactive object ends the walk here, so its whole subtree keeps its old values.
  if (!go->activeSelf()) return;
  if (ContentSizeFitter* f = On(rt.parts().sizeFitter)) {
    // Width goes first, and the rectangle is read again for each axis, so that a text's height is
    // asked for at its newly fitted width.
    for (int axis = 0; axis < 2; ++axis) {
      auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
      if (mode == ContentSizeFitter::FitMode::Unconstrained) continue;
      Rect cur = rt.RectIn(parentRect);
      float other = axis == 0 ? cur.height : cur.width;
      float size =
          mode == ContentSizeFitter::FitMode::MinSize ? MinSize(rt, axis, other) : PreferredSize(rt, axis, other);
      // The size delta is what the anchors' span lacks. With a parent 400 wide, anchors 0 to 1 and
      // a wanted size of 150, it is 150 - 400 = -250.
      Axis(rt.sizeDelta, axis) =
          size - Axis(parentRect.size(), axis) * (Axis(rt.anchorMax, axis) - Axis(rt.anchorMin, axis));
    }
  }
  // Runs after the content fitter, so a width fitted above can drive the height here. The ratio
  // must be positive because it is divided by.
  if (AspectRatioFitter* a = On(rt.parts().aspectFitter); a && a->aspectRatio > 0) {
    using M = AspectRatioFitter::AspectMode;
    Rect cur = rt.RectIn(parentRect);
    switch (a->aspectMode) {
      case M::None: break;
      case M::WidthControlsHeight:
        rt.sizeDelta.y = cur.width / a->aspectRatio - parentRect.height * (rt.anchorMax.y - rt.anchorMin.y);
        break;
      case M::HeightControlsWidth:
        rt.sizeDelta.x = cur.height * a->aspectRatio - parentRect.width * (rt.anchorMax.x - rt.anchorMin.x);
        break;
      case M::FitInParent:
      case M::EnvelopeParent: {
        float pw = parentRect.width, ph = parentRect.height;
        bool fit = a->aspectMode == M::FitInParent;
        float w = pw, h = pw / a->aspectRatio;
        // Starts from the parent's full width and switches to its full height when that suits the
        // mode. In a 400 x 200 parent with ratio 1, the first try is 400 x 400: FitInParent
        // switches to 200 x 200, while EnvelopeParent keeps it.
        if ((h > ph) == fit) h = ph, w = ph * a->aspectRatio;
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.anchoredPosition = {0, 0};
        rt.sizeDelta = {w - pw, h - ph};
        break;
      }
    }
  }
  Rect r = rt.Apply(parentRect);
  // Must come before the loop below, which applies the fields written here. A child's own fitter
  // runs later still and can replace the size its group gave it.
  if (LayoutGroup* g = On(rt.parts().group)) g->Arrange(rt, r);
  for (Transform* t : rt.children())
    if (RectTransform* c = AsRect(t)) LayoutTree(*c, r);
}

}  // namespace Layout

// Works out the sizes across the group first, then those along it, shares out the spare room and
// places the children one after another.
void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self, const Rect& r) {
  std::vector<RectTransform*> kids;
  Layout::LayoutChildren(self, kids);
  // Reversed before any measuring, so the size arrays and the placing loop use the same order.
  if (reverseArrangement) std::reverse(kids.begin(), kids.end());
  int along = axis_, cross = 1 - axis_;
  bool controlAlong = along == 0 ? childControlWidth : childControlHeight;
  bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
  bool expandAlong = along == 0 ? childForceExpandWidth : childForceExpandHeight;
  bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
  float innerAlong = Axis(r.size(), along) - PaddingTotal(padding, along);
  float innerCross = Axis(r.size(), cross) - PaddingTotal(padding, cross);

  std::vector<float> crossSize(kids.size()), alongSize(kids.size()), flex(kids.size());
  for (size_t i = 0; i < kids.size(); ++i) {
    RectTransform& k = *kids[i];
    Rect kr = k.rect();
    float cs = Axis(kr.size(), cross);
    if (controlCross) {
      float pref = Layout::PreferredSize(k, cross, Axis(kr.size(), along));
      bool fill = expandCross || Layout::FlexibleSize(k, cross) > 0;
      // The minimum wins even over the room available: with 200 inside, preferred 260 and minimum
      // 220, the child gets 220 and sticks out.
      cs = std::max(Layout::MinSize(k, cross, 0), fill ? innerCross : std::min(pref, innerCross));
    }
    crossSize[i] = cs;
    // The cross size just chosen is passed on, so a text in a column reports its height for the
    // width it will really have.
    alongSize[i] = controlAlong ? Layout::PreferredSize(k, along, cs) : Axis(kr.size(), along);
    flex[i] = Layout::FlexibleSize(k, along);
    // Forced expansion only lifts the weight to 1; a child with flexible size 3 keeps its 3.
    if (expandAlong) flex[i] = std::max(flex[i], 1.0f);
  }
  float total = 0;
  for (float s : alongSize) total += s;
  if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  float surplus = innerAlong - total;
  float flexSum = 0;
  for (float f : flex) flexSum += f;
  float offset = 0;
  // Spare room goes to the children by weight: 200 spare with weights 1 and 3 adds 50 and 150.
  // Without weights or size control, it shifts the whole row by the alignment instead. When room
  // is short, nothing shrinks and the children run past the end.
  if (surplus > 0 && controlAlong && flexSum > 0) {
    for (size_t i = 0; i < kids.size(); ++i) alongSize[i] += surplus * flex[i] / flexSum;
  } else if (surplus > 0) {
    offset = surplus * AlignShare(childAlignment, along);
  }
  float pos = PaddingStart(padding, along) + offset;
  for (size_t i = 0; i < kids.size(); ++i) {
    RectTransform& k = *kids[i];
    Layout::SetChildAlongAxis(k, r, along, pos, alongSize[i]);
    float crossPos = PaddingStart(padding, cross) + (innerCross - crossSize[i]) * AlignShare(childAlignment, cross);
    Layout::SetChildAlongAxis(k, r, cross, crossPos, crossSize[i]);
    pos += alongSize[i] + spacing;
  }
}

// Along the group's axis the children add up with spacing; across it the biggest one decides.
float HorizontalOrVerticalLayoutGroup::Preferred(RectTransform& self, int axis, float other) {
  std::vector<RectTransform*> kids;
  Layout::LayoutChildren(self, kids);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float otherInner = other - PaddingTotal(padding, 1 - axis);
  float sum = 0, biggest = 0;
  for (RectTransform* k : kids) {
    float s;
    if (control) {
      // A column's children are as wide as the column when the group controls their width.
      bool crossControl = (1 - axis) == 0 ? childControlWidth : childControlHeight;
      // When the other size leaves no room inside the padding, the child's current size stands in
      // for it.
      float kOther = crossControl && otherInner > 0 ? otherInner : Axis(k->rect().size(), 1 - axis);
      s = Layout::PreferredSize(*k, axis, kOther);
    } else {
      s = Axis(k->rect().size(), axis);
    }
    sum += s;
    biggest = std::max(biggest, s);
  }
  float pad = PaddingTotal(padding, axis);
  if (axis == axis_) return pad + sum + (kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1));
  return pad + biggest;
}

int GridLayoutGroup::Columns(RectTransform&, float width, int count) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  // Divides rounding up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
  if (constraint == Constraint::FixedRowCount)
    return std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
  float inner = width - padding.horizontal();
  // One spacing is added because the last column has none after it: 320 inside, cells of 100 and
  // spacing 10 give 330 / 110 = 3. The small extra keeps float rounding from losing a column that
  // just fits.
  return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::Arrange(RectTransform& self, const Rect& r) {
  std::vector<RectTransform*> kids;
  Layout::LayoutChildren(self, kids);
  int n = static_cast<int>(kids.size());
  if (n == 0) return;
  // Capped at the child count, so that two children in a wide grid are aligned as a block of two
  // columns.
  int cols = std::min(Columns(self, r.width, n), n);
  int rows = (n + cols - 1) / cols;
  float usedW = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
  float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  float offX = (r.width - padding.horizontal() - usedW) * AnchorX(childAlignment);
  float offY = (r.height - padding.vertical() - usedH) * (1.0f - AnchorY(childAlignment));
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    Layout::SetChildAlongAxis(*kids[i], r, 0, padding.left + offX + static_cast<float>(col) * (cellSize.x + spacing.x),
                              cellSize.x);
    Layout::SetChildAlongAxis(*kids[i], r, 1, padding.top + offY + static_cast<float>(row) * (cellSize.y + spacing.y),
                              cellSize.y);
  }
}

float GridLayoutGroup::Preferred(RectTransform& self, int axis, float other) {
  std::vector<RectTransform*> kids;
  Layout::LayoutChildren(self, kids);
  int n = static_cast<int>(kids.size());
  if (n == 0) return axis == 0 ? padding.horizontal() : padding.vertical();
  if (axis == 0) {
    // The width is what is being asked for here, so a flexible grid aims at a near square: 10
    // children give 4 columns. With a fixed constraint Columns does not read the width, hence the
    // 0.
    int cols = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                                  : std::min(Columns(self, 0, n), n);
    return padding.horizontal() + static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
  }
  int cols = std::min(Columns(self, other, n), n);
  int rows = (n + cols - 1) / cols;
  return padding.vertical() + static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
}

}  // namespace gx
