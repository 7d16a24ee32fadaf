/*
 * Ties the drag painter, the fades and the tool set to painting mode. A stroke hides the painter's
 * bars when it begins and shows them again when it ends, through the manager found in Awake. Fades
 * find the slime's paintable texture after a short wait, and the tool set makes its active tools
 * repeat that search. Both searches stop their pending routine before starting another, so
 * repeated calls leave one running.
 */
#include "game/modes/PainterTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "game/modes/GetSlimePaintManager.h"
#include "game/modes/SlimePaintGameManager.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

void SlimeDragPainter::Awake() {
  DragPainter::Awake();
  if (auto* g = gameObject()->GetComponent<GetSlimePaintManager>()) SlimePaintManager = g->SlimePaintManager;
}

void SlimeDragPainter::OnStrokeBegin() {
  if (SlimePaintManager) SlimePaintManager->ToggleGameUIElements(false);
}

void SlimeDragPainter::OnStrokeEnd() {
  if (SlimePaintManager) SlimePaintManager->ToggleGameUIElements(true);
}

SlimeFade::SlimeFade() {
  fadeColor = {1, 1, 1, 1};
  threshold = 0.1f;
  speed = 1;
}

void SlimeFade::OnEnable() {
  // With isSlimeRenderTex set, enabling starts no search; an explicit CheckSL still does.
  if (!isSlimeRenderTex) CheckSL();
}

void SlimeFade::CheckSL() {
  StopRoutine(checkCR_);
  checkCR_ = StartRoutine(CheckSlime());
}

Routine SlimeFade::CheckSlime() {
  co_await WaitForSeconds{0.07f};
  const auto* finder = gameObject()->GetComponent<GetSlimePaintManager>();
  SlimePhysics* slime = finder && finder->SlimePaintManager ? finder->SlimePaintManager->GM.slime() : nullptr;
  if (!slime) co_return;
  // Back towards the bare canvas (× white), so the paint fades into the slime's own colour.
  PaintableTexture* t = slime->gameObject()->GetComponent<PaintableTexture>();
  // Both targets are set together, to null when the slime has no PaintableTexture. With no slime
  // at all, the return above leaves them as they were.
  paintableTexture = t;
  fadeTexture = t ? t->canvas() : nullptr;
}

void PainterToolSet::CheckSlime() {
  StopRoutine(checkCR_);
  checkCR_ = StartRoutine(CheckTools());
}

Routine PainterToolSet::CheckTools() {
  // This wait comes before each fade's own: 0.07 + 0.07, so a fade has its new texture about 0.14
  // s after the call.
  co_await WaitForSeconds{0.07f};
  Transform* t = transform();
  for (int i = t->childCount() - 1; i >= 0; --i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    if (auto* fade = child->GetComponent<SlimeFade>())
      fade->CheckSL();
    else
      Log::Warning("Painting tool " + child->name + " has no fade");
  }
}

}  // namespace gx
