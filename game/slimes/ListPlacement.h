// Where a category's slimes go in the selection list: the container, single or double racks, the
// bowl template and the price unit; and the pairing that fills double racks two by two.
#pragma once

#include <map>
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
};

CategoryPlacement PlacementFor(std::string_view category);

// Each double-rack category fills its own racks two by two, however its slimes are spread over
// the catalogue: a category that comes back after another goes on filling its half-full rack.
class RackPairing {
 public:
  void Reset() { halfFull_.clear(); }
  // True when this slime of `category` needs a new rack; then counts it.
  bool NextNeedsRack(const std::string& category, const CategoryPlacement& p) {
    if (p.singleRacks) return true;
    bool& half = halfFull_[category];
    half = !half;
    return half;
  }

 private:
  std::map<std::string, bool> halfFull_;
};

}  // namespace gx
