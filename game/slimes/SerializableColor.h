// A colour as slime files store it: four float channels, 0..1, stored inline in its owner.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace gx {

struct SerializableColor {
  float r = 0, g = 0, b = 0, a = 0;

  static constexpr std::string_view ClassName = "SerializableColor";
  static constexpr bool IsValueType = true;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("r", s.r);
    v("g", s.g);
    v("b", s.b);
    v("a", s.a);
  }

  constexpr SerializableColor() = default;
  constexpr SerializableColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr SerializableColor(Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
  constexpr SerializableColor(Color32 c)
      : SerializableColor(Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f)) {}
  constexpr operator Color() const { return {r, g, b, a}; }
  constexpr bool operator==(const SerializableColor&) const = default;

  std::string ToString() const;  // "Color(r, g, b, a)"
};

}  // namespace gx
