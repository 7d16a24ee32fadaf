// A rotation as slime files store it, inline in its owner.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace gx {

struct SerializableQuaternion {
  // All zeros until set, which is not the identity rotation (0, 0, 0, 1).
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr std::string_view ClassName = "SerializableQuaternion";
  static constexpr bool IsValueType = true;
  template <class Self, class V>
  static void Fields(Self& s, V& v) {
    v("x", s.x);
    v("y", s.y);
    v("z", s.z);
    v("w", s.w);
  }

  constexpr SerializableQuaternion() = default;
  constexpr SerializableQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Components are copied as they are, without normalising, here and in the conversion back.
  constexpr SerializableQuaternion(Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
  constexpr operator Quaternion() const { return {x, y, z, w}; }
  // Compares components, not rotations: q and -q turn things alike but are unequal here.
  constexpr bool operator==(const SerializableQuaternion&) const = default;
};

}  // namespace gx
