/*
 * Keeps a registry of the enabled canvases, works out how many pixels a canvas unit takes and fits
 * root canvases to the screen. ForceUpdateCanvases picks the roots from the registry, overwrites
 * their transforms and starts layout on each; nested canvases are skipped there.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"

namespace gx {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> all;
  return all;
}
}  // namespace

void Canvas::OnEnable() { Registry().push_back(this); }
void Canvas::OnDisable() { std::erase(Registry(), this); }
const std::vector<Canvas*>& Canvas::All() { return Registry(); }

Canvas* Canvas::parentCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    RectTransform* rt = AsRect(t);
    Canvas* c = rt ? rt->parts().canvas : t->gameObject()->GetComponent<Canvas>();
    if (c) return c;
  }
  return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

float Canvas::ScaleFor(Vector2 screen, Vector2 ref, ScreenMatchMode mode, float match) {
  // A zero or negative size gives no usable ratio or logarithm, so the scale falls back to 1.
  if (screen.x <= 0 || screen.y <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
  float sw = screen.x / ref.x, sh = screen.y / ref.y;
  switch (mode) {
    case ScreenMatchMode::Expand: return std::min(sw, sh);
    case ScreenMatchMode::Shrink: return std::max(sw, sh);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  float lw = std::log2(sw), lh = std::log2(sh);
  // Blending logarithms lets opposite ratios cancel: sw 2 and sh 0.5 give 1 and -1, so match 0.5
  // yields a scale of 1, where a plain average would yield 1.25.
  return std::exp2(lw + (lh - lw) * Mathf::Clamp01(match));
}

float Canvas::scaleFactor() const {
  // A nested canvas takes the scale of its outermost ancestor, not one from its own settings.
  const Canvas* root = this;
  while (Canvas* p = root->parentCanvas()) root = p;
  return root->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void ForceUpdateCanvases() {
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Gathered first, so a canvas enabled or disabled during layout changes the registry and not the
  // list being walked.
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::All())
    if (c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    RectTransform* rt = c->rectTransform();
    if (!rt) continue;
    // A root canvas is the screen: canvas units times the scale are pixels, origin bottom left.
    float s = c->ScaleFor(screen);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {0, 0};
    // A screen 1920 pixels wide at scale 1.5 makes the canvas 1280 units wide.
    rt->sizeDelta = screen / s;
    rt->localPosition = {0, 0, 0};
    rt->localRotation = Quaternion::identity();
    rt->localScale = {s, s, 1};
    Layout::LayoutTree(*rt, Rect());
  }
}

}  // namespace gx
