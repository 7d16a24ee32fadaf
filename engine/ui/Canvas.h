// A canvas: the root of a tree of interface elements drawn over the 3D scene (and over the blur).
// A root canvas covers the screen and is scaled from a portrait reference resolution. By default
// (Expand) the whole reference area fits on any screen: a taller phone gets extra height, a wider
// tablet extra width, and nothing designed for 1080 x 1920 is cut off. MatchWidthOrHeight blends
// the width and height ratios by `matchWidthOrHeight` (0 = width, 1 = height) in log space. A canvas
// inside another one is a nested canvas: it can be switched off on its own and, with
// `overrideSorting`, draw in its own `sortingOrder` among the root canvases.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace gx {

class Canvas : public ComponentOf<Canvas> {
 public:
  enum class ScreenMatchMode { Expand, MatchWidthOrHeight, Shrink };
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  // While the interface blur is on, what is drawn before this canvas (the scene and the canvases
  // sorted under it) is blurred, not only the scene. Read on a canvas drawn in its own place (a root
  // canvas or one with overrideSorting); the first such canvas in draw order takes the blur.
  bool blurBehind = false;

  void OnEnable() override;
  void OnDisable() override;

  bool isRootCanvas() const;
  // Canvas units to screen pixels (the root canvas's).
  float scaleFactor() const;
  RectTransform* rectTransform() const { return AsRect(transform()); }
  // The nearest enclosing canvas (not this one), or null.
  Canvas* parentCanvas() const;

  // Enabled canvases of active objects, in the order they were enabled.
  static const std::vector<Canvas*>& All();
  // The scale factor for a screen size.
  static float ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
  float ScaleFor(Vector2 screen) const {
    return ScaleFor(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
  }
};

// Fits every root canvas to the screen and lays out all enabled canvases (layout groups, fitters,
// anchors). Runs before the interface takes fingers and before it draws; tests call it directly.
void ForceUpdateCanvases();

}  // namespace gx
