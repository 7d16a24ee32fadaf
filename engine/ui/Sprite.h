// A region of a texture for images: its pixel rectangle, the texture's size (for texture
// coordinates) and the widths of its 9-slice borders in pixels (left, bottom, right, top).
// The interface reads textures' sizes only; drawing them is the GL pass's job (gl/).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace gx {

class Texture;

struct Sprite {
  std::shared_ptr<Texture> texture;
  int textureWidth = 1, textureHeight = 1;
  Rect rect;       // pixels, origin bottom left
  Vector4 border;  // x = left, y = bottom, z = right, w = top
  std::string name;

  // The whole texture as one sprite.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, int width, int height, Vector4 border = {}) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->textureWidth = width, s->textureHeight = height;
    s->rect = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    s->border = border;
    return s;
  }
  // The whole texture, at its own size.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector4 border = {});
  Rect uvRect() const {
    float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
  }
};

}  // namespace gx
