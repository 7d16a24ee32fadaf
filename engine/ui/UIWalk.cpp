/*
 * Flattens the canvas trees into a sequence of visits. WalkUI picks the canvases that start a
 * layer, sorts them and gives each a starting state. Walk then descends from each one, updating
 * matrix, opacity, clip and touch state on the way down, and reports a graphic before its
 * children, which therefore come out on top of it.
 */
#include "engine/ui/UIWalk.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/gfx/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace gx {

namespace {
struct State {
  Matrix4x4 m;
  float alpha = 1;
  std::optional<Rect> clip;
  bool raycastable = true;
  float ppu = 1;
};

// The upright box around the transformed corners, so a rotated mask clips to its bounds and not
// its shape: a 100 by 100 square turned 45 degrees gives a box about 141 wide.
Rect ScreenBounds(const Matrix4x4& m, const Rect& r) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  const Vector2 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (Vector2 p : c) {
    Vector3 s = m.MultiplyPoint3x4({p.x, p.y, 0});
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

// Groups and masks of one object change the state for it and its subtree.
void ApplyObject(const RectTransform* rt, const Rect& r, State& st) {
  if (!rt) return;
  const UIParts& parts = rt->parts();
  if (CanvasGroup* g = parts.canvasGroup; g && g->enabled()) {
    // Reset before this group's own values go in: under a parent at 0.5, a group at 0.8 ends at
    // 0.8, not 0.4. The clip is kept.
    if (g->ignoreParentGroups) st.alpha = 1, st.raycastable = true;
    st.alpha *= g->alpha;
    st.raycastable = st.raycastable && g->blocksRaycasts;
  }
  if (parts.mask && parts.mask->enabled()) {
    Rect b = ScreenBounds(st.m, r);
    st.clip = st.clip ? Intersect(*st.clip, b) : b;
  }
}

// The state is passed by value, so what one child changes does not reach its siblings.
void Walk(Transform* t, const Rect& parentRect, State st, const Canvas* layerRoot,
          const std::function<void(const UIVisit&)>& visit) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  st.m = st.m * t->localMatrix();
  RectTransform* rt = AsRect(t);
  if (!rt) return;  // interface elements live under rectangle transforms only
  const UIParts& parts = rt->parts();
  if (Canvas* cv = parts.canvas) {
    if (!cv->enabled()) return;
    // The layer's own canvas has to pass this test, or a separately sorted canvas would stop its
    // own walk.
    if (cv != layerRoot && cv->overrideSorting) return;  // drawn in its own place
  }
  Graphic* graphic = parts.enabledGraphic();
  Rect r = rt->RectIn(parentRect);
  // Applied before the visit, so a mask also clips its own graphic.
  ApplyObject(rt, r, st);
  if (graphic) {
    // The visit points into this call's state; a visitor that keeps the matrix or clip must copy
    // it.
    const Rect* clip = st.clip ? &*st.clip : nullptr;
    visit(UIVisit{graphic, st.m, r, st.alpha, clip, st.raycastable, st.ppu, layerRoot});
  }
  for (Transform* k : t->children()) Walk(k, r, st, layerRoot, visit);
}

// What the ancestors of a separately sorted nested canvas contribute.
State Inherited(Canvas* c, float ppu) {
  State st;
  st.ppu = ppu;
  std::vector<Transform*> chain;
  // Starts at the parent, because Walk applies the canvas's own matrix and group itself; reversed
  // so that matrices multiply from the root down.
  for (Transform* t = c->transform()->parent(); t; t = t->parent()) chain.push_back(t);
  std::reverse(chain.begin(), chain.end());
  st.m = Matrix4x4::identity();
  for (Transform* t : chain) {
    st.m = st.m * t->localMatrix();
    RectTransform* rt = AsRect(t);
    ApplyObject(rt, rt ? rt->rect() : Rect(), st);
  }
  return st;
}
}  // namespace

void WalkUI(const std::function<void(const UIVisit&)>& visit) {
  struct Layer {
    Canvas* canvas;
    int order;
    size_t index;
  };
  std::vector<Layer> layers;
  const auto& all = Canvas::All();
  for (size_t i = 0; i < all.size(); ++i) {
    Canvas* c = all[i];
    if (!c->gameObject()->activeInHierarchy()) continue;
    if (c->isRootCanvas() || c->overrideSorting) layers.push_back({c, c->sortingOrder, i});
  }
  // Canvases with equal sorting orders stay in the order of Canvas::All().
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  for (const Layer& l : layers) {
    // Pixels the interface is drawn at per canvas unit (text is made at that size).
    float ppu = l.canvas->scaleFactor() * Display::interfaceScale();
    State st =
        l.canvas->isRootCanvas() ? State{Matrix4x4::identity(), 1, std::nullopt, true, ppu} : Inherited(l.canvas, ppu);
    if (!l.canvas->isRootCanvas() && !l.canvas->parentCanvas()->isActiveAndEnabled()) continue;
    RectTransform* rt = l.canvas->rectTransform();
    Walk(l.canvas->transform(), rt ? rt->ParentRect() : Rect(), st, l.canvas, visit);
  }
}

}  // namespace gx
