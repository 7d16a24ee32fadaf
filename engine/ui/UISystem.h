// Plugs the interface into the frame: in the input phase, after the finger list is updated and
// before any Update, it lays out the canvases and turns the fingers' touch-downs, moves and lifts
// into interface events; the finger list asks it whether a touch-down is over the interface, which
// the game reads as "started over the UI". In the render phase it builds the canvas batch and runs
// the immediate-mode pass, which the GL pass then draws over the scene and the blur.
#pragma once

#include <functional>

#include "engine/ui/UIBatch.h"

namespace gx::UISystem {

void Install();
// The batches of the last render phase: canvases, then the immediate-mode pass.
const UIBatch& canvasBatch();
const UIBatch& guiBatch();
// Called after both batches are built (the renderer's draw pass).
void SetDrawer(std::function<void(const UIBatch& canvases, const UIBatch& gui)> draw);

}  // namespace gx::UISystem
