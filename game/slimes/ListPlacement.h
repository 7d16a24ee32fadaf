// Where a category's slimes go in the selection list: the container, single or double racks, the
// bowl template and the price unit; and the pairing counters that fill double racks two by two.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gx {

enum class BowlKind { Sphere, Box, Jar };

struct CategoryPlacement {
  enum class Container { AddSlimeParent, PlainParent, Named };
  Container container = Container::Named;  // Named: the container whose name holds the category
  bool singleRacks = false;                // a rack of its own for every slime
  BowlKind bowl = BowlKind::Sphere;
  bool gems = false;  // prices in gems
  int counter = 0;    // which pairing counter a double-rack category uses
};

CategoryPlacement PlacementFor(std::string_view category);

// One counter per known double-rack category, "Plain" and unknown names sharing one. They are not
// reset at headers: a category that comes back later goes on filling its half-full rack.
class RackPairing {
 public:
  static constexpr int kCounters = 8;
  void Reset() { counters_.fill(0); }
  // True when this slime needs a new rack; then counts it.
  bool NextNeedsRack(const CategoryPlacement& p) {
    if (p.singleRacks) return true;
    int& c = counters_[static_cast<size_t>(p.counter)];
    const bool fresh = c == 0;
    c = 1 - c;
    return fresh;
  }

 private:
  std::array<int, kCounters> counters_{};
};

}  // namespace gx
