// The order the relaxation's sweep runs the springs in: groups of four that share no vertex,
// each spring after every earlier spring (in the plain order) that shares a vertex with it. Each
// vertex then meets its springs in the plain order, so every spring sees the same positions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace gx {

struct SpringEnds {
  int from = 0, to = 0;  // the vertex the spring is stored on, and its other end
};

// Four springs side by side, as indices into the plain order; -1 marks a spare lane.
struct SpringLanes {
  int32_t spring[4] = {-1, -1, -1, -1};
};

// Groups for springs given in the plain order. No group holds a spring that waits for one in
// the group just before it, so neighbouring groups share no vertex and the sweep can overlap
// them. Among the springs free to go, the longest chain of springs waiting on them goes first.
std::vector<SpringLanes> ScheduleSprings(std::span<const SpringEnds> plain, int vertexCount);

}  // namespace gx
