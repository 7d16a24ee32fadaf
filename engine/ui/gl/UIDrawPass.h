// Draws the interface batches with GL ES 3 over what the cameras and the blur left on the screen:
// one dynamic vertex buffer, one draw per batch command, each with its texture (or the glyph atlas)
// and its clip as a scissor rectangle. Nothing happens on the null device.
#pragma once

#include "engine/ui/UIBatch.h"

namespace gx::UIDrawPass {
// Hands the pass to the interface's render hook (UISystem::SetDrawer).
void Install();
void Draw(const UIBatch& batch);
// Draw calls of the last frame (tests, benchmarks).
int drawCalls();
}  // namespace gx::UIDrawPass
