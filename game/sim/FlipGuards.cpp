/*
 * Finds where a vertex's path meets the endless line through two other points, using determinants,
 * and shortens the move if that point lies on the path.
 */
#include "game/sim/FlipGuards.h"

namespace gx {

Vector3 HandleTriangleFlip(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
  const float den = (a1.x - a2.x) * (b1.y - b2.y) - (a1.y - a2.y) * (b1.x - b2.x);
  // Parallel lines, or no sideways move, have no single crossing to divide for.
  if (den == 0) return a2;
  const float p = a1.x * a2.y - a1.y * a2.x;
  const float q = b1.x * b2.y - b1.y * b2.x;
  const float px = (p * (b1.x - b2.x) - (a1.x - a2.x) * q) / den;
  const float py = (p * (b1.y - b2.y) - (a1.y - a2.y) * q) / den;
  bool onTheWay;
  if (a2.x != a1.x)
    onTheWay = (a1.x <= px && px < a2.x) || (a2.x < px && px <= a1.x);
  else
    onTheWay = (a1.y <= py && py < a2.y) || (a2.y < py && py <= a1.y);
  if (!onTheWay) return a2;
  return {a1.x + 0.9f * (px - a1.x), a1.y + 0.9f * (py - a1.y), a2.z};
}

}  // namespace gx
