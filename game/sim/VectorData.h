// Per-vertex simulation record and spring of the slime sheet.
// The springs themselves live in one block owned by the sheet, laid out for the relaxation's
// sweep; each vertex lists the springs stored on it, in the order they were added.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace gx {

struct Constraint {
  int i = 0;               // the vertex at the other end
  float restDistance = 0;  // distance of the two ends in the resting shape
  float strength = 1;      // 1, or 0.7 for the springs that skip a vertex
  bool isActive = true;

  Constraint() = default;
  Constraint(int i_, float restDistance_, float strength_) : i(i_), restDistance(restDistance_), strength(strength_) {}
};

// A bubble's ring is always the eight neighbours of its centre, so it needs no heap.
using BubbleRing = std::array<int, 8>;

struct VectorData {
  bool isFixed = false;     // the border ring, for the sheet's whole life
  bool isCurFixed = false;  // under a finger this frame, or part of a standing bubble
  bool isLastFixed = false;
  bool isFlipped = false;
  bool isBubble = false;
  std::optional<BubbleRing> childBubbles;  // only on a standing bubble's centre
  Vector3 velocity;
  std::span<Constraint* const> constraints;

  VectorData() = default;
  explicit VectorData(bool isFixed_) : isFixed(isFixed_) {}
  bool isCurrentlyFixed() const { return isFixed || isCurFixed; }
};

}  // namespace gx
