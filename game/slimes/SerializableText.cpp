// Text forms of the serialisable value types.
#include <cstdio>

#include "game/slimes/SerializableColor.h"
#include "game/slimes/SerializableVector3.h"

namespace gx {

namespace {
// Keeps up to seven significant digits and drops trailing zeros: 0.5 gives "0.5", a third gives
// "0.3333333". Restoring every float exactly would take nine digits.
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", double(v));
  return buf;
}
}  // namespace

std::string SerializableColor::ToString() const {
  return "Color(" + Number(r) + ", " + Number(g) + ", " + Number(b) + ", " + Number(a) + ")";
}

std::string SerializableVector3::ToString() const {
  return "[" + Number(x) + ", " + Number(y) + ", " + Number(z) + "]";
}

}  // namespace gx
