// Walks the enabled canvases in draw order (root canvases and nested canvases that sort on their
// own, by sorting order; within one, the object tree depth first) and reports every enabled
// graphic with its screen matrix, the opacity of its groups, its clip rectangle and whether touches
// may reach it. Drawing and hit testing share it, so what is hit is what is seen.
#pragma once

#include <functional>

#include "engine/ui/Graphic.h"

namespace gx {

class Canvas;

struct UIVisit {
  Graphic* graphic;
  const Matrix4x4& toScreen;
  Rect rect;         // local
  float alpha;       // groups' opacity
  const Rect* clip;  // screen, or null
  bool raycastable;  // no group above blocks touches
  float pixelsPerUnit;
  const Canvas* layer;  // the canvas drawn in its own place that the graphic is drawn with
};

void WalkUI(const std::function<void(const UIVisit&)>& visit);

}  // namespace gx
