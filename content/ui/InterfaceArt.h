// Interface pictures: the colour wheel (read pixel by pixel by the colour picker), the painting
// brush shapes, and sprites for coins, gems, locks, buttons, panels, mode tabs, rating stars, the
// gift and the reward wheel, and the white pieces the interface kit tints (boxes, discs, round
// buttons, icon glyphs).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/image/Image.h"

namespace gx::content {

// Relative path (under the packaged folder, with ".png") and picture.
std::vector<std::pair<std::string, Image>> InterfaceArt();

// The brush shapes in shape-number order: "Brushes/Brush<n>.png".
int BrushCount();

}  // namespace gx::content
