/*
 * Maps a category's exact, case-sensitive name to its place in the list; the braces give
 * container, single racks, bowl and gems in that order.
 */
#include "game/slimes/ListPlacement.h"

namespace gx {

CategoryPlacement PlacementFor(std::string_view category) {
  using C = CategoryPlacement::Container;
  if (category == "User Slimes") return {C::AddSlimeParent, true, BowlKind::Jar, false};
  if (category == "Animal") return {C::Named, true, BowlKind::Box, false};
  if (category == "Hidden - Development") return {C::PlainParent, false, BowlKind::Sphere, false};
  if (category == "GemUnlocks") return {C::Named, false, BowlKind::Sphere, true};
  return {C::Named, false, BowlKind::Sphere, false};  // "Plain", "Planet", ... and every other name
}

}  // namespace gx
