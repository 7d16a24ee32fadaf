/*
 * Makes a sprite covering a whole texture at the texture's own size, or 1 by 1 when there is none.
 */
#include "engine/ui/Sprite.h"

#include "engine/gfx/Texture.h"

namespace gx {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector4 border) {
  int w = texture ? texture->width() : 1, h = texture ? texture->height() : 1;
  return Create(std::move(texture), w, h, border);
}

}  // namespace gx
