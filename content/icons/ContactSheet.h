// A contact sheet: every icon in a grid with its name underneath, for looking at the whole
// catalogue at once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/image/Image.h"

namespace gx::content {

// `fontFile`: a TrueType font for the labels (no labels when it cannot be read).
Image ContactSheet(const std::vector<std::pair<std::string, Image>>& icons, int columns, int cell,
                   const std::string& fontFile);

}  // namespace gx::content
