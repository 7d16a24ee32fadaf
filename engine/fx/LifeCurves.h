// Values over a particle's life: piecewise linear keys on normalised age 0..1 (0 = born, 1 = dies).
// No keys means "unchanged" (white, 1); outside the first and last key the end values hold.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gx {

struct ColorKey {
  float time = 0;
  Color color = Color::white();
};

struct FloatKey {
  float time = 0;
  float value = 1;
};

// Keys must be in ascending time.
Color Evaluate(const std::vector<ColorKey>& keys, float t);
float Evaluate(const std::vector<FloatKey>& keys, float t);

// A value drawn uniformly between two bounds (equal bounds: a constant).
struct FloatRange {
  float min = 1, max = 1;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

}  // namespace gx
