// Where a rider sits on the sheet: a fixed random spot inside one small grid triangle, found again
// on the deformed sheet every frame by three vertex reads and a weighted sum. No scene here, so
// the math can be checked and measured on plain position buffers.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace gx {

struct RidingSpot {
  int32_t v = 0;                             // the triangle's first corner (column + row × row length)
  float rPart1 = 1, rPart2 = 0, rPart3 = 0;  // corner weights, each >= 0, summing to 1
  float zdelta = 0;                          // extra depth, -0.05 .. 0
  float zrotation = 0;                       // spin about the depth axis, degrees
  int32_t p2IndexDelta = 1;                  // second corner: next in the row, or the row length (next row)
  int32_t p3IndexDelta = 1;                  // third corner: row length + 1
  bool allow3dRotation = false;              // tilt with the surface

  // Riders float this far in front of the surface, toward the viewer.
  static constexpr float kLift = 0.2f;
  // Degrees of tilt per unit of depth difference, and the most a rider tilts.
  static constexpr float kTiltPerDepth = 200;
  static constexpr float kMaxTilt = 20;

  // A random spot in the triangles at `vertex` of a grid whose rows are `xmax` long. Draws, in
  // order: the weights (evenly over the triangle), the second corner, the depth, the spin.
  static RidingSpot Draw(int vertex, int xmax, bool allow3dRotation);

  // False when a corner lies outside `verts` (a sheet of another size).
  bool Fits(size_t vertexCount) const;
  // The spot on the current positions, in the sheet's space.
  Vector3 Position(std::span<const Vector3> verts) const;
  // Euler angles (degrees) that lean the rider with its triangle, keeping its spin.
  Vector3 TiltAngles(std::span<const Vector3> verts) const;
  // Quaternion::Euler(TiltAngles(verts)) with the spin's part, `spin` = SpinRotation(), made
  // beforehand: two sines and cosines a frame instead of three, no axis normalising.
  Quaternion TiltRotation(std::span<const Vector3> verts, Quaternion spin) const;
  Quaternion SpinRotation() const { return Quaternion::Euler(0, 0, zrotation); }
};

}  // namespace gx
