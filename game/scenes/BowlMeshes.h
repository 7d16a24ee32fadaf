// Flat meshes for the main scene's bowl, seen from −z: rings with colours from the inner to the
// outer edge, discs, and the sparkles and streaks that travel with the bowl in creation's opening.
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace gx {

class Mesh;

namespace BowlMeshes {
// A ring between two radii; each edge has its own colour (alpha too), blended across the ring.
std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, Color inner, Color outer, int segments = 96);
// A filled disc, one colour at the centre and another at the edge.
std::shared_ptr<Mesh> Disc(float radius, Color centre, Color edge, int segments = 48);
// Four-pointed sparkles of mixed sizes spread round a circle, bright at their hearts.
std::shared_ptr<Mesh> Sparkles(float ringRadius, int count, float size, Color heart, Color tips);
// Speed streaks running from x = 0 to the right over about `length`, `perSide` of them at heights
// between `near` and `far` above the middle and as many below; opaque at the start, fading out
// towards their tails.
std::shared_ptr<Mesh> Streaks(float length, float near, float far, int perSide, Color colour);
}  // namespace BowlMeshes

}  // namespace gx
