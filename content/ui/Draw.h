// Small vector drawing for interface art: shapes given as signed distance functions (negative
// inside, in pixels), filled with anti-aliased edges, outlines and simple shading.
#pragma once

#include <functional>

#include "content/image/Image.h"

namespace gx::content {

using Sdf = std::function<float(float x, float y)>;  // x, y in pixels from the top left

// Paints `fill` where the shape is, over what the image holds; `shade(x, y)` may vary the colour.
void FillShape(Image& img, const Sdf& shape, Color fill,
               const std::function<Color(Color, float, float)>& shade = nullptr);
void Outline(Image& img, const Sdf& shape, float width, Color color);

float CircleSdf(float x, float y, float cx, float cy, float r);
float RoundRectSdf(float x, float y, float cx, float cy, float hw, float hh, float radius);
float StarSdf(float x, float y, float cx, float cy, float r, float inner, int points);
float HeartSdf(float x, float y, float cx, float cy, float size);

}  // namespace gx::content
