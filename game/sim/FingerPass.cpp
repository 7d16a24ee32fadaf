// Fingers on the sheet: the frame's finger list (player, help finger, half-sunk coins and gems)
// and what one finger sample does to the vertices within its reach.
#include <algorithm>
#include <cmath>

#include "game/sim/FlipGuards.h"
#include "game/sim/Float4.h"
#include "game/sim/SlimeSheet.h"

namespace gx {

namespace {
// In the sheet's local units. A finger must move further than this in one frame to set
// isFingerActive or dismiss the helper without a fresh press.
constexpr float kDragThreshold = 0.05f;
constexpr int kMaxSamples = 5;
constexpr float kSampleSpacing = 0.4f;

#if defined(GX_FLOAT4)
// Whether a finger at fingerPos reaches any of four consecutive vertices (x and y only), by the
// very test TouchWeight makes.
bool AnyWithinReach(const Vector3* four, Vector3 fingerPos, float touchRadius) {
  using namespace f4;
  const Three p = LoadFour(four);
  const F4 dx = Sub(p.x, Splat(fingerPos.x)), dy = Sub(p.y, Splat(fingerPos.y));
  const F4 r2 = Div(Add(Mul(dx, dx), Mul(dy, dy)), Splat(touchRadius * touchRadius));
  // Not "r2 <= 1": a NaN distance goes the scalar way, as it does there.
  return !AllSet(Greater(r2, Splat(1)));
}
#endif
}  // namespace

int SlimeSheet::FingerSampleCount(float distance) {
  return std::max(1, std::min(kMaxSamples, static_cast<int>(std::ceil(distance / kSampleSpacing))));
}

// demoFinger carries the help finger from frame to frame, so that its press, drag and lift look
// like those of a real finger.
void SlimeSheet::AddHelpFinger(const FrameInput& in) {
  if (in.helperItemsActive && in.helpFingerScaleZ < 0.9f) {
    const Vector2 p = in.helpFingerScreenPoint;
    if (demoFinger) {
      demoFinger->wasTouching = true;
    } else {
      SimFinger f;
      f.index = kHelpFingerIndex;
      f.isTouching = true;
      f.wasTouching = false;
      f.startPos = f.lastPos = f.currentPos = p;
      demoFinger = f;
    }
    // The old position must be saved before it is overwritten. On the first frame both are p, so
    // the finger lands without a drag.
    demoFinger->lastPos = demoFinger->currentPos;
    demoFinger->currentPos = p;
    fingers_.push_back(*demoFinger);
  } else if (demoFinger) {
    // The first frame without the helper sends one last entry that no longer touches; the next one
    // drops the finger.
    if (demoFinger->isTouching) {
      demoFinger->wasTouching = true;
      demoFinger->isTouching = false;
      fingers_.push_back(*demoFinger);
    } else {
      demoFinger.reset();
    }
  }
}

void SlimeSheet::AddCollectableFingers(const FrameInput& in) {
  auto add = [this](std::span<const CollectableProbe> list, int firstIndex) {
    int k = 0;
    for (const CollectableProbe& c : list) {
      if (!c.exists) continue;
      if (c.childLocalZ > 0.12f && c.childLocalZ < 0.75f) {
        SimFinger f;
        // k also counts items outside the depth window, so an item keeps its index while it sinks
        // through, as long as those before it still exist.
        f.index = firstIndex + k;
        f.isTouching = true;
        // Equal start, last and current points mean no movement: such a finger presses but does
        // not drag.
        f.startPos = f.lastPos = f.currentPos = c.screenPoint + Vector2(0.5f, 0.96f);
        fingers_.push_back(f);
      }
      ++k;
    }
  };
  add(in.gemsOnSlime, kFirstGemFingerIndex);
  add(in.coinsOnSlime, kFirstCoinFingerIndex);
}

void SlimeSheet::FingerPass(const FrameInput& in, SimHooks& hooks, SlimeSounds& sounds) {
  fingers_.assign(in.fingers.begin(), in.fingers.end());
  AddHelpFinger(in);
  isFingerActive = false;
  AddCollectableFingers(in);
  // fx holds its own copy of the helper flag. Once one finger clears it, later fingers in this
  // pass see it cleared and HideHelper is not called again.
  TouchEffects fx{hooks, sounds, in.helperItemsActive};
  tilesValid_ = false;
  for (const SimFinger& f : fingers_)
    if (!f.startedOverUI) TouchFinger(f, fx);
}

// A logistic falloff over the distance in x and y. With TouchPower 0 it gives about 0.99 at the
// centre, 0.25 at 62 % of the radius and 0.01 at the rim, then drops to 0 outside.
float SlimeSheet::TouchWeight(Vector3 pos, Vector3 fingerPos) const {
  const float dx = pos.x - fingerPos.x, dy = pos.y - fingerPos.y;
  const float r2 = (dx * dx + dy * dy) / (TouchRadius * TouchRadius);
  if (r2 > 1) return 0;
  return 1 / (1 + std::exp(-9 * ((1 - std::sqrt(r2)) * (TouchPower + 1) - 0.5f)));
}

void SlimeSheet::TouchFinger(const SimFinger& finger, TouchEffects& fx) {
  const Vector3 last = fx.hooks.ScreenToLocal(finger.lastPos);
  const Vector3 cur = fx.hooks.ScreenToLocal(finger.currentPos);
  const Vector3 fingerDistance = cur - last;
  const float moved = fingerDistance.magnitude();

  if (finger.pressedDown() && finger.index <= kLastFeedbackFingerIndex) {
    fx.hooks.Vibrate(25);
    targetSlimeMoveAudioVol = 1;
    fx.sounds.move.volume = 1;
    if (StartAudioPlaying && !fx.sounds.start.isPlaying) fx.sounds.start.Play();
  }
  // The help finger makes way as soon as the player's own finger is on the slime.
  if (finger.index != kHelpFingerIndex && (finger.pressedDown() || moved > kDragThreshold) && fx.helperItemsActive) {
    fx.helperItemsActive = false;
    fx.hooks.HideHelper();
  }
  if (finger.index != kHelpFingerIndex) {
    if (moved > kDragThreshold) isFingerActive = true;
    if (finger.lifts()) fx.hooks.LiftReward();
  }
  // The max keeps a louder target set by an earlier finger or by the press above. A move of 0.2
  // asks for 0.6, and anything from a third of a unit up gives full volume.
  targetSlimeMoveAudioVol = std::min(1.0f, std::max(targetSlimeMoveAudioVol, 3 * moved));

  const bool still = finger.lastPos == finger.currentPos;
  // This return must come before the swap, which only the full pass below follows up by refilling
  // newPos. A lifting finger takes the full pass even when it is still.
  if (still && finger.isTouching && TouchStill(last)) return;
  tilesValid_ = false;  // the pass may move vertices sideways, and writes positions the tiles' copy lacks
  SwapPositions();
  const int n = FingerSampleCount(moved);
  // Vertices ahead of the drag come first. Positions are read from prevPos, so the order matters
  // mainly when a bubble pops, which changes flags that vertices visited later will read.
  const bool rowsUp = fingerDistance.y <= 0, colsUp = fingerDistance.x <= 0;
  const Vector3* prev = prevPos->data();
  for (int k = 0; k < n; ++k) {
    // Samples start at the last point and stop short of the current one: three of them lie at 0,
    // 1/3 and 2/3 of the way. Each reads the same prevPos, so a later result replaces an earlier
    // one.
    const Vector3 fingerPos = last + (cur - last) * static_cast<float>(k) / static_cast<float>(n);
    for (int r = 0; r < LimitY - 2; ++r) {
      // Border rows and columns are left out because TouchedPosition reads neighbours on all
      // sides.
      const int y = rowsUp ? 1 + r : LimitY - 2 - r;
      int c = 0;
#if defined(GX_FLOAT4)
      // Four vertices at a time while none is within reach: out of reach a vertex only keeps its
      // position, which no other vertex's touch changes, so these may go in any order.
      for (; c + 4 <= LimitX - 2; c += 4) {
        // The lowest column of the block in either direction. With LimitX 20 and c = 0 going down,
        // it is 15, so the block covers 15 to 18.
        const int x0 = colsUp ? 1 + c : LimitX - 5 - c;
        const int i0 = vindex(x0, y);
        if (AnyWithinReach(prev + i0, fingerPos, TouchRadius)) {
          for (int m = 0; m < 4; ++m) {
            const int i = colsUp ? i0 + m : i0 + 3 - m;
            CalculateFingerTouch(finger, i, prev[i], fingerPos, fingerDistance, fx);
          }
        } else {
          f4::CopyFour(prev + i0, newPos->data() + i0);
        }
      }
#endif
      // Takes the columns left over from the blocks of four, or the whole row without GX_FLOAT4.
      for (; c < LimitX - 2; ++c) {
        const int x = colsUp ? 1 + c : LimitX - 2 - c;
        const int i = vindex(x, y);
        CalculateFingerTouch(finger, i, prev[i], fingerPos, fingerDistance, fx);
      }
    }
  }
}

void SlimeSheet::CalculateFingerTouch(const SimFinger& finger, int i, Vector3 pos, Vector3 fingerPos,
                                      Vector3 fingerDistance, TouchEffects& fx) {
  std::vector<Vector3>& prev = *prevPos;
  std::vector<Vector3>& next = *newPos;
  const size_t ui = static_cast<size_t>(i);
  const float w = TouchWeight(pos, fingerPos);
  if (w <= 0.25f) {
    next[ui] = prev[ui];
    return;
  }
  VectorData& v = VectorDataSet[ui];
  // A lift leaves the vertex in place but pulls it toward the viewer (-z), equally hard at any
  // weight above the threshold.
  if (finger.lifts()) {
    next[ui] = prev[ui];
    v.velocity += Vector3(0, 0, -2 * Stickiness * currentPhysicsSpeed);
    if (!fx.sounds.stop.isPlaying) fx.sounds.stop.Play();
    return;
  }
  if (v.childBubbles) {
    // The children are released before the list that names them is dropped. They can move again
    // from their next visit on.
    for (int r : *v.childBubbles) VectorDataSet[static_cast<size_t>(r)].isBubble = false;
    v.isBubble = false;
    v.childBubbles.reset();
    prev[ui].z = 0;
    fx.sounds.pop.Play();
    if (!fx.helperItemsActive) fx.hooks.AddGoldCoins(2);
    return;
  }
  // Tested after childBubbles, so touching the vertex that owns the list pops the bubble, while
  // its other vertices stay put.
  if (v.isBubble) {
    next[ui] = prev[ui];
    return;
  }
  v.isCurFixed = FixParticleAtTouchPoint;
  next[ui] = TouchedPosition(i, pos, w, fingerDistance, prev.data());
}

// Needs an inner vertex, as it reads prev one row and one column away. The sideways drag is
// settled first, then the depth, then the flip guards.
Vector3 SlimeSheet::TouchedPosition(int i, Vector3 pos, float w, Vector3 fingerDistance, const Vector3* prev) const {
  const size_t ui = static_cast<size_t>(i);
  const Vector3 R = prev[ui + 1], D = prev[ui - static_cast<size_t>(LimitX)], L = prev[ui - 1],
                U = prev[ui + static_cast<size_t>(LimitX)], UR = prev[ui + static_cast<size_t>(LimitX) + 1],
                DL = prev[ui - static_cast<size_t>(LimitX) - 1];
  Vector3 c(pos.x + w * fingerDistance.x, pos.y + w * fingerDistance.y, pos.z);

  const float limX = (RelativeMovementFactor * xSize) * (RelativeMovementFactor * xSize);
  const float limY = (RelativeMovementFactor * ySize) * (RelativeMovementFactor * ySize);
  auto sq2 = [&c](Vector3 o) { return (c.x - o.x) * (c.x - o.x) + (c.y - o.y) * (c.y - o.y); };
  // If the drag would stretch any of the four edges too far, the whole sideways move is dropped,
  // but the vertex is still pressed in depth.
  if (sq2(R) > limX || sq2(L) > limX || sq2(U) > limY || sq2(D) > limY) {
    c.x = pos.x;
    c.y = pos.y;
  }

  const float A = (0.5f * w + 0.5f) * 3.4f * TouchPressStrength;
  const float B = pos.z + w * TouchPressStrength;
  // A limits how deep a press can go, and a negative strength mirrors the limit. With strength 1,
  // w 0.5 and pos.z 0, A is 2.55 and B 0.5, so t is 0.5, z1 is 0.15 and flat neighbours at 0 bring
  // c.z to 0.09.
  const float t = TouchPressStrength > 0 ? std::min(A, B) : std::max(A, B);
  const float z1 = t + 0.7f * (pos.z - t);
  c.z = (6 * z1 + R.z + L.z + U.z + D.z) / 10;

  const int level = static_cast<int>(reverseTriFixLevel);
  // Below 50 neither guard runs, and at exactly 75 both do. Each call takes the position the last
  // one returned, so the move is checked against all six outer edges of the ring.
  if (level >= 50 && level <= 75) {
    c = HandleTriangleFlip(pos, c, R, D);
    c = HandleTriangleFlip(pos, c, D, DL);
    c = HandleTriangleFlip(pos, c, DL, L);
    c = HandleTriangleFlip(pos, c, L, U);
    c = HandleTriangleFlip(pos, c, U, UR);
    c = HandleTriangleFlip(pos, c, UR, R);
  }
  if (level >= 75) {
    if (IsFlip(R - c, D - c) || IsFlip(D - c, DL - c) || IsFlip(DL - c, L - c) || IsFlip(L - c, U - c) ||
        IsFlip(U - c, UR - c) || IsFlip(UR - c, R - c))
      c = pos;
  }
  return c;
}

}  // namespace gx
