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

// The interface kit's sprites packed into one picture, so the interface draws them together:
// "UI/KitAtlas.png" and its index "UI/KitAtlas.txt", one "name x y width height" a line in the
// picture's pixels with y counted from the bottom row.
struct Atlas {
  Image picture;
  std::string index;
};
Atlas KitAtlas(const std::vector<std::pair<std::string, Image>>& art);

}  // namespace gx::content
