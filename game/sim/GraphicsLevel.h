// Render quality, chosen once per process from the graphics device and the settings buttons.
#pragma once

namespace gx {

enum class GraphicsLevel : int { Low = 0, High = 100 };

}  // namespace gx
