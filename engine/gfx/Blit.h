// Copies a texture onto a render target (or the screen) with a full-screen draw, scaling to fit.
#pragma once

namespace gx {
class Texture;
class RenderTexture;

namespace Graphics {
// `dest` null: the screen. Nothing happens on the null device.
void Blit(Texture& source, RenderTexture* dest);
}  // namespace Graphics
}  // namespace gx
