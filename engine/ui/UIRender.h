// Builds the frame's interface batch: every visible graphic of every enabled canvas, in draw order.
#pragma once

#include "engine/ui/UIBatch.h"

namespace gx {

// Lays out the canvases first (ForceUpdateCanvases), then writes the batch.
void BuildUIBatch(UIBatch& batch);

}  // namespace gx
