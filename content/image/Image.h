// A picture being generated: float RGBA pixels, rows from the top. Sampling wraps, so every
// operation that reads neighbours keeps a tiling texture seamless.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gx::content {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int w, int h, Color fill = Color::black()) : width(w), height(h), pixels(size_t(w) * h, fill) {}

  Color& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Color& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  // Wrapping integer read.
  const Color& wrapped(int x, int y) const;
  // Bilinear read at texture coordinates u, v (0..1 across), wrapping.
  Color Sample(float u, float v) const;

  // Calls f(u, v) for every pixel centre and stores the result.
  template <class F>
  void Fill(F&& f) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) at(x, y) = f((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height));
  }
};

// A box-filtered copy at 1/factor of the size (factor a power of two that divides both sides).
Image Downscale(const Image& src, int factor);
// Resized with bilinear filtering (for icons and sprites, not for tiling textures).
Image Resize(const Image& src, int w, int h);
// Separable box blur with wrap-around, radius in pixels.
Image BlurWrapped(const Image& src, int radius);

}  // namespace gx::content
