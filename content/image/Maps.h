// Maps derived from a height field (the red channel of an image, 0..1): tangent-space normal maps,
// ambient occlusion and palettes. Neighbours wrap, so derived maps tile like their source.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "content/image/Image.h"

namespace gx::content {

// Normal map (x right, y up, z out of the surface) encoded as 0.5 + 0.5 * n; `strength` scales the
// slopes (height units per pixel).
Image NormalFromHeight(const Image& height, float strength);
// Occlusion: darker where the surface lies below its surroundings; 1 on flat ground.
Image OcclusionFromHeight(const Image& height, int radius, float strength);
// A grey picture of a scalar field given per pixel by f(u, v).
template <class F>
Image Field(int size, F&& f) {
  Image img(size, size);
  img.Fill([&](float u, float v) {
    float h = f(u, v);
    return Color(h, h, h, 1);
  });
  return img;
}

// A colour ramp: stops (position 0..1, colour) in order.
class Palette {
 public:
  Palette(std::initializer_list<std::pair<float, Color>> stops) : stops_(stops) {}
  Color operator()(float t) const;

 private:
  std::vector<std::pair<float, Color>> stops_;
};

// Colour helpers.
Color Hex(unsigned rgb, float a = 1);
Color Mix(Color a, Color b, float t);       // unclamped alpha kept from a/b blend
float Smooth(float e0, float e1, float x);  // smoothstep

}  // namespace gx::content
