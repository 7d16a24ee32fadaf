#include "engine/ui/UISystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UIRender.h"

namespace gx::UISystem {

namespace {
struct State {
  std::vector<InputEvent> queue;
  UIBatch canvases, gui;
  std::function<void(const UIBatch&, const UIBatch&)> draw;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void QueueInput(const InputEvent& e) { S().queue.push_back(e); }
const UIBatch& canvasBatch() { return S().canvases; }
const UIBatch& guiBatch() { return S().gui; }
void SetDrawer(std::function<void(const UIBatch&, const UIBatch&)> draw) { S().draw = std::move(draw); }

void Install() {
  Engine::AddHook(FramePhase::Input, [] {
    EventSystem::BeginFrame();
    ForceUpdateCanvases();
    std::vector<InputEvent> events;
    events.swap(S().queue);
    for (const InputEvent& e : events) EventSystem::Handle(e);
  }, kInputOrder);
  Engine::AddHook(FramePhase::Render, [] {
    State& s = S();
    BuildUIBatch(s.canvases);
    s.gui.Clear();
    ImmediateGUI::RunPass(s.gui);
    if (s.draw) s.draw(s.canvases, s.gui);
  }, kRenderOrder);
}

}  // namespace gx::UISystem
