// Flat meshes for the main scene's bowl, seen from −z: rings with colours from the inner to the
// outer edge, and a rounded finger tip for the tutorial.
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
}  // namespace BowlMeshes

}  // namespace gx
