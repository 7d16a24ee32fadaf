/*
 * Samples, shrinks, resizes and blurs float pictures. Sample and BlurWrapped read through
 * wrapped(), so a pixel past one edge comes from the opposite edge and tiling survives. Resize
 * clamps at the border instead, and hands large reductions to Downscale before its own bilinear
 * pass.
 */
#include "content/image/Image.h"

#include <algorithm>
#include <cmath>

namespace gx::content {

namespace {
// C++ remainders take the sign of the dividend: -1 % 4 is -1, which the next line lifts to 3. n
// must be above zero.
int Wrap(int i, int n) {
  i %= n;
  return i < 0 ? i + n : i;
}
}  // namespace

const Color& Image::wrapped(int x, int y) const { return at(Wrap(x, width), Wrap(y, height)); }

Color Image::Sample(float u, float v) const {
  // Pixel centres lie at half steps: with width 4, u = 0.125 gives fx = 0, exactly column 0, while
  // u = 0 gives -0.5 and blends columns 3 and 0 equally.
  float fx = u * float(width) - 0.5f, fy = v * float(height) - 0.5f;
  int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  float tx = fx - float(x0), ty = fy - float(y0);
  Color a = Color::Lerp(wrapped(x0, y0), wrapped(x0 + 1, y0), tx);
  Color b = Color::Lerp(wrapped(x0, y0 + 1), wrapped(x0 + 1, y0 + 1), tx);
  return Color::Lerp(a, b, ty);
}

Image Downscale(const Image& src, int factor) {
  Image out(src.width / factor, src.height / factor);
  float inv = 1.0f / float(factor * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      Color sum(0, 0, 0, 0);
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) sum = sum + src.at(x * factor + i, y * factor + j);
      out.at(x, y) = sum * inv;
    }
  return out;
}

Image Resize(const Image& src, int w, int h) {
  // Box-average first when shrinking a lot, so that thin features do not alias.
  const Image* from = &src;
  Image shrunk;
  int factor = 1;
  // 256 down to 48 stops at factor 4, since 8 would leave only 32; the bilinear pass then takes 64
  // to 48. An odd side keeps the factor at 1.
  while (src.width / (factor * 2) >= w && src.height / (factor * 2) >= h && src.width % (factor * 2) == 0 &&
         src.height % (factor * 2) == 0)
    factor *= 2;
  if (factor > 1) {
    shrunk = Downscale(src, factor);
    from = &shrunk;
  }
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float fx = (float(x) + 0.5f) * float(from->width) / float(w) - 0.5f,
            fy = (float(y) + 0.5f) * float(from->height) / float(h) - 0.5f;
      int x0 = std::clamp(int(std::floor(fx)), 0, from->width - 1),
          y0 = std::clamp(int(std::floor(fy)), 0, from->height - 1);
      int x1 = std::min(x0 + 1, from->width - 1), y1 = std::min(y0 + 1, from->height - 1);
      float tx = std::clamp(fx - float(x0), 0.0f, 1.0f), ty = std::clamp(fy - float(y0), 0.0f, 1.0f);
      Color a = Color::Lerp(from->at(x0, y0), from->at(x1, y0), tx);
      Color b = Color::Lerp(from->at(x0, y1), from->at(x1, y1), tx);
      out.at(x, y) = Color::Lerp(a, b, ty);
    }
  return out;
}

Image BlurWrapped(const Image& src, int radius) {
  Image tmp(src.width, src.height), out(src.width, src.height);
  float inv = 1.0f / float(2 * radius + 1);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Color sum(0, 0, 0, 0);
      for (int i = -radius; i <= radius; ++i) sum = sum + src.wrapped(x + i, y);
      tmp.at(x, y) = sum * inv;
    }
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      Color sum(0, 0, 0, 0);
      // Reads the row-blurred tmp, not src, so the two passes together average the full square.
      for (int i = -radius; i <= radius; ++i) sum = sum + tmp.wrapped(x, y + i);
      out.at(x, y) = sum * inv;
    }
  return out;
}

}  // namespace gx::content
