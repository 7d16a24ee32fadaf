/*
 * Turns a category name into its list placement by exact, case-sensitive comparison, the first
 * match winning and unknown names ending in the last return.
 */
#include "game/slimes/ListPlacement.h"

namespace gx {

CategoryPlacement PlacementFor(std::string_view category) {
  using C = CategoryPlacement::Container;
  if (category == "User Slimes") return {C::AddSlimeParent, true, BowlKind::Jar, false, 0};
  if (category == "Animal") return {C::Named, true, BowlKind::Box, false, 0};
  if (category == "Hidden - Development") return {C::PlainParent, false, BowlKind::Sphere, false, 1};
  if (category == "GemUnlocks") return {C::Named, false, BowlKind::Sphere, true, 2};
  constexpr std::string_view own[] = {"Planet", "Goo", "Designs", "Special"};
  // The position picks the counter: "Planet" gets 3, "Goo" 4, "Designs" 5 and "Special" 6, which
  // leaves 7 for the fallback.
  for (int k = 0; k < 4; ++k)
    if (category == own[k]) return {C::Named, false, BowlKind::Sphere, false, 3 + k};
  return {C::Named, false, BowlKind::Sphere, false, 7};  // "Plain" and every other name
}

}  // namespace gx
