// The two rendering helpers of Utilities: a camera rendered into a readable picture, and a
// readable copy of any texture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gx {
class Camera;
class Texture;
class Texture2D;

namespace Utilities {
// Renders `cam` once into a new width × height picture (RGBA, no mip levels), or into `resTx`,
// limited to the named layers when `layerNames` is given. The camera's layer mask and target and
// the active render target are as before afterwards. A `resTx` of another size is refused with the
// error "resTx dimensions differ from specified width / height" (null, camera untouched).
std::shared_ptr<Texture2D> RenderToTexture(Camera& cam, int width, int height,
                                           const std::optional<std::vector<std::string>>& layerNames = std::nullopt,
                                           std::shared_ptr<Texture2D> resTx = nullptr);
// A new readable RGBA copy of the texture, named like it.
std::shared_ptr<Texture2D> TextureToReadable(Texture& texture);
}  // namespace Utilities
}  // namespace gx
