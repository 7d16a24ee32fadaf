#include "engine/ui/UISystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/gfx/Blur.h"
#include "engine/gfx/Redraw.h"
#include "engine/input/Fingers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRender.h"

namespace gx::UISystem {

namespace {
struct State {
  UIBatch canvases, gui;
  std::function<void(const UIBatch&, const UIBatch&)> draw;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

// Corners in half pixels and texture coordinates in 4096ths: a quad drifting by less than that
// (the tail of an easing) is no reason to draw.
uint64_t Signature(const UIBatch& b) {
  FrameSignature sig;
  for (const UIQuad& q : b.quads) {
    for (int k = 0; k < 4; ++k) {
      sig.AddStep(q.pos[k].x, 2), sig.AddStep(q.pos[k].y, 2);
      sig.AddStep(q.uv[k].x, 4096), sig.AddStep(q.uv[k].y, 4096);
    }
    sig.Add(q.color);
  }
  for (const UIDrawCommand& d : b.draws) {
    sig.Add(d.texture);
    sig.Add(d.font);
    if (d.font) sig.Add(d.font->version());
    sig.Add(d.clipped);
    sig.Add(d.clip);
    sig.Add(d.firstQuad);
    sig.Add(d.quadCount);
  }
  sig.Add(b.blurAt);
  return sig.value;
}

// This frame's finger changes as interface events.
void FingersToEvents() {
  for (const Finger& f : Fingers::current()) {
    if (f.pressedDown()) {
      EventSystem::PointerDown(f.index, f.startPos);
      if (f.currentPos != f.startPos) EventSystem::PointerMove(f.index, f.currentPos);
    } else if (f.isTouching && f.currentPos != f.lastPos) {
      EventSystem::PointerMove(f.index, f.currentPos);
    }
    if (f.lifts()) {
      if (f.canceled)
        EventSystem::PointerCancel(f.index);
      else
        EventSystem::PointerUp(f.index, f.currentPos);
    }
  }
}
const UIBatch& canvasBatch() { return S().canvases; }
const UIBatch& guiBatch() { return S().gui; }
void SetDrawer(std::function<void(const UIBatch&, const UIBatch&)> draw) { S().draw = std::move(draw); }

void Install() {
  Fingers::SetOverUITest([](Vector2 p) { return IsPointOverUI(p); });
  Engine::AddHook(
      FramePhase::Input,
      [] {
        EventSystem::BeginFrame();
        if (const Vector2 k = Fingers::rescaledThisFrame(); k.x != 1 || k.y != 1) EventSystem::Rescale(k);
        ForceUpdateCanvases();
        FingersToEvents();
      },
      HookOrder::UIEvents);
  // Built before the scene is drawn, so the redraw check knows whether the interface changed; the
  // immediate-mode pass runs every frame (its buttons answer), drawn or not.
  Engine::AddHook(
      FramePhase::Render,
      [] {
        State& s = S();
        BuildUIBatch(s.canvases);
        UIBlur::SetUnderInterface(s.canvases.blurAt >= 0);
        s.gui.Clear();
        ImmediateGUI::RunPass(s.gui);
        Redraw::Note(Signature(s.canvases) ^ (Signature(s.gui) * 31));
        // A finger on the screen may be painting or pressing where no signature looks.
        if (!Fingers::current().empty()) Redraw::Request();
      },
      HookOrder::UIBuild);
  Engine::AddHook(
      FramePhase::Render,
      [] {
        State& s = S();
        if (s.draw && Redraw::drawing()) s.draw(s.canvases, s.gui);
      },
      HookOrder::UI);
}

}  // namespace gx::UISystem
