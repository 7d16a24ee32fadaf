/*
 * Turns pictures by copying each source pixel to its new index in a fresh texture with width and
 * height swapped, leaving the source as it was.
 */
#include "game/modes/CameraPictures.h"

#include <vector>

#include "engine/gfx/Texture.h"

namespace gx::CameraPictures {

std::shared_ptr<Texture2D> rotateFrontTex90AntiClockwise(const Texture2D& src) {
  // The result is H wide, so its index is column + row × H. In a 3 × 2 source, pixel (2, 0) goes
  // to column 1, row 2, index 5.
  const int W = src.width(), H = src.height();
  const auto& in = src.GetPixels32();
  std::vector<Color32> out(in.size());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      out[static_cast<size_t>(H - 1 - y) + static_cast<size_t>(x) * H] =
          in[static_cast<size_t>(x) + static_cast<size_t>(y) * W];
  auto t = std::make_shared<Texture2D>(H, W);
  t->SetPixels32(out);
  return t;
}

std::shared_ptr<Texture2D> rotateRearTex270(const Texture2D& src) {
  // Here pixel (2, 0) of a 3 × 2 source goes to index 0.
  const int W = src.width(), H = src.height();
  const auto& in = src.GetPixels32();
  std::vector<Color32> out(in.size());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      out[static_cast<size_t>(y) + static_cast<size_t>(W - 1 - x) * H] =
          in[static_cast<size_t>(x) + static_cast<size_t>(y) * W];
  auto t = std::make_shared<Texture2D>(H, W, src.format(), false);
  t->SetPixels32(out);
  return t;
}

float LayoutScaleY(bool front, bool mirrored) {
  if (front) return mirrored ? -1.0f : 1.0f;
  return mirrored ? -0.9f : 1.1f;
}

}  // namespace gx::CameraPictures
