// Air bubbles: now and then one vertex bulges toward the viewer while its ring sinks; standing
// bubbles stay pinned until a finger pops their centre.
#include "engine/core/Random.h"
#include "game/sim/SlimeSheet.h"

namespace gx {

// Tries to raise one bubble, on average once in n calls, and returns whether it did. Every refusal
// comes before the first write, so false leaves the sheet unchanged.
bool SlimeSheet::MakeBubbles(SimHooks& hooks, SoundCue& bubble) {
  if (BubbleFrequency <= 0) return false;
  const int n = BubbleOdds(BubbleFrequency);
  if (Random::Range(0, n) != 0) return false;

  // The margin of three keeps the 7 by 7 check below on the sheet: cx is at most LimitX - 4, so cx
  // + 3 reaches the last column, LimitX - 1.
  const int cx = Random::Range(3, LimitX - 3);
  const int cy = Random::Range(3, LimitY - 3);
  const int c = vindex(cx, cy);
  for (int y = cy - 3; y <= cy + 3; ++y)
    for (int x = cx - 3; x <= cx + 3; ++x)
      if (VectorDataSet[static_cast<size_t>(vindex(x, y))].isBubble) return false;

  std::vector<Vector3>& p = *newPos;
  if (!hooks.IsBubbleSpotVisible(p[static_cast<size_t>(c)])) return false;
  VectorData& centre = VectorDataSet[static_cast<size_t>(c)];
  if (centre.isCurrentlyFixed()) return false;

  p[static_cast<size_t>(c)].z = PersistentBubbles ? -0.5f : -0.35f;
  // The order matters: the four straight neighbours come first and the diagonals from index 4,
  // which the loop below relies on.
  const BubbleRing ring = {c + 1,          c - 1,          c + LimitX,     c - LimitX,
                           c + LimitX + 1, c + LimitX - 1, c - LimitX + 1, c - LimitX - 1};
  if (PersistentBubbles) {
    centre.isBubble = true;
    centre.isCurFixed = true;
    centre.childBubbles = ring;
  }
  for (size_t k = 0; k < ring.size(); ++k) {
    const size_t r = static_cast<size_t>(ring[k]);
    VectorData& v = VectorDataSet[r];
    if (v.isBubble || v.isCurrentlyFixed()) continue;
    if (k >= 4) {  // diagonal neighbours
      // Draws the diagonal 12% nearer the centre, so an offset of 1 becomes 0.88 and the ring
      // looks rounder.
      p[r].x += (p[static_cast<size_t>(c)].x - p[r].x) * 0.12f;
      p[r].y += (p[static_cast<size_t>(c)].y - p[r].y) * 0.12f;
      p[r].z = 0.3f;
    } else {
      p[r].z = 0.5f;
    }
    if (PersistentBubbles) {
      v.isBubble = true;
      v.isCurFixed = true;
    }
  }
  if (!bubble.isPlaying) {
    bubble.pitch = Random::Range(0.5f, 0.7f);
    bubble.Play();
  }
  return true;
}

}  // namespace gx
