// The game's drag-painting tool, gradual fade and tool set: the package's components with what the
// painting mode adds (the bars hidden while a stroke is drawn, the fade following the slime).
#pragma once

#include "engine/core/Object.h"
#include "engine/paint/DragPainter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/IsolateChild.h"

namespace gx {
class SlimePaintGameManager;

class SlimeDragPainter : public ComponentOf<SlimeDragPainter, DragPainter> {
 public:
  Ref<SlimePaintGameManager> SlimePaintManager;  // from GetSlimePaintManager on this object
  void Awake() override;

 protected:
  void OnStrokeBegin() override;
  void OnStrokeEnd() override;
};

class SlimeFade : public ComponentOf<SlimeFade, GradualFade> {
 public:
  bool isSlimeRenderTex = false;
  bool isSlimeRender() const { return isSlimeRenderTex; }
  void SetSlimeRender(bool on) { isSlimeRenderTex = on; }

  SlimeFade();
  void OnEnable() override;
  void CheckSL();
  // After 0.07 s: fade the slime's paintable texture back towards its bare canvas.
  Routine CheckSlime();

 private:
  RoutineHandle checkCR_;
};

class PainterToolSet : public ComponentOf<PainterToolSet, IsolateChild> {
 public:
  // After 0.07 s, every active tool's fade looks at the slime again (last tool first).
  void CheckSlime();

 private:
  Routine CheckTools();
  RoutineHandle checkCR_;
};

}  // namespace gx
