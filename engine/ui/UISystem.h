// Plugs the interface into the frame: in the input phase (before any Update) it lays out the
// canvases and turns this frame's fingers into interface events, so the game sees which fingers
// started over the interface; in the render phase it builds the canvas batch and runs the
// immediate-mode pass, which the renderer then draws over the scene and the blur.
#pragma once

#include <functional>

#include "engine/input/InputEvent.h"
#include "engine/ui/UIBatch.h"

namespace gx::UISystem {

// Input-phase hook order: after the platform has delivered the frame's events.
inline constexpr int kInputOrder = 100;
inline constexpr int kRenderOrder = 100;

void Install();
// Finger events for this frame's input phase (until the finger tracking feeds the interface itself).
void QueueInput(const InputEvent& e);
// The batches of the last render phase: canvases, then the immediate-mode pass.
const UIBatch& canvasBatch();
const UIBatch& guiBatch();
// Called after both batches are built (the renderer's draw pass).
void SetDrawer(std::function<void(const UIBatch& canvases, const UIBatch& gui)> draw);

}  // namespace gx::UISystem
