// A position or direction as slime files store it, inline in its owner.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gx {

struct SerializableVector3 {
  float x = 0, y = 0, z = 0;

  static constexpr std::string_view ClassName = "SerializableVector3";
  static constexpr bool IsValueType = true;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("x", s.x);
    v("y", s.y);
    v("z", s.z);
  }

  constexpr SerializableVector3() = default;
  constexpr SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr SerializableVector3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  // A 2D value has no depth, so z becomes 0; converting back returns the same x and y.
  constexpr SerializableVector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  // Alpha is dropped here and becomes 1 in the conversion back: (0.2, 0.4, 0.6, 0.5) returns as
  // (0.2, 0.4, 0.6, 1).
  constexpr SerializableVector3(Color c) : x(c.r), y(c.g), z(c.b) {}
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }
  constexpr operator Color() const { return {x, y, z, 1.0f}; }
  // Exact float comparison without a tolerance, so values that differ by rounding are unequal.
  constexpr bool operator==(const SerializableVector3&) const = default;

  std::string ToString() const;  // "[x, y, z]"
};

}  // namespace gx
