/*
 * Derives normal and occlusion maps from the red channel of a height picture, and holds colour
 * ramp and blending helpers. Slopes and blurred surroundings are read with wrap-around, so the
 * maps tile where the heights do.
 */
#include "content/image/Maps.h"

#include <algorithm>
#include <cmath>

namespace gx::content {

Image NormalFromHeight(const Image& height, float strength) {
  Image out(height.width, height.height);
  for (int y = 0; y < height.height; ++y)
    for (int x = 0; x < height.width; ++x) {
      // Sobel slopes; rows run from the top, so +y in the picture is -v.
      auto h = [&](int i, int j) { return height.wrapped(x + i, y + j).r; };
      // The weights give 8 times the slope: a rise of 0.1 per pixel makes dx = 0.8, which the
      // division by 8 below undoes.
      float dx = (h(1, -1) + 2 * h(1, 0) + h(1, 1)) - (h(-1, -1) + 2 * h(-1, 0) + h(-1, 1));
      float dy = (h(-1, -1) + 2 * h(0, -1) + h(1, -1)) - (h(-1, 1) + 2 * h(0, 1) + h(1, 1));
      Vector3 n(-dx * strength / 8.0f, -dy * strength / 8.0f, 1.0f);
      float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
      out.at(x, y) = Color(0.5f + 0.5f * n.x / len, 0.5f + 0.5f * n.y / len, 0.5f + 0.5f * n.z / len, 1);
    }
  return out;
}

Image OcclusionFromHeight(const Image& height, int radius, float strength) {
  Image blurred = BlurWrapped(height, radius);
  Image out(height.width, height.height);
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    // Height 0.4 under a blurred mean of 0.6 at strength 2 gives 0.6; ground above its mean stays
    // at 1.
    float d = std::max(0.0f, blurred.pixels[i].r - height.pixels[i].r);
    float o = std::clamp(1.0f - d * strength, 0.0f, 1.0f);
    out.pixels[i] = Color(o, o, o, 1);
  }
  return out;
}

// Needs at least one stop. Between stops at 0.2 and 0.6, t = 0.3 blends a quarter of the way;
// beyond the ends the end colours hold.
Color Palette::operator()(float t) const {
  if (t <= stops_.front().first) return stops_.front().second;
  for (size_t i = 1; i < stops_.size(); ++i)
    if (t <= stops_[i].first) {
      float span = stops_[i].first - stops_[i - 1].first;
      return Color::Lerp(stops_[i - 1].second, stops_[i].second, span > 0 ? (t - stops_[i - 1].first) / span : 1);
    }
  return stops_.back().second;
}

Color Hex(unsigned rgb, float a) {
  return Color(float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, a);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// e0 and e1 must differ; passing the larger first gives a falling curve.
float Smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace gx::content
