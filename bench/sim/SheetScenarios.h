// The sheet scenarios the sim benchmarks time: the native Google Benchmark program and the
// timing harness of the web build run the very same set-up, so their figures compare.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimeSheet.h"

namespace gx::bench {

inline void Prepare(SlimeSheet& sheet, int limitX, int limitY) {
  Log::SetConsoleLevel(LogLevel::Warning);
  referenceFPS = 30.0f;
  Random::InitState(42);
  sheet.LimitX = limitX;
  sheet.LimitY = limitY;
  sheet.ApplyFixedPhysicsValues();
  sheet.Init();
  sheet.currentPhysicsSpeed = sheet.SpeedOfPhysics;
}

// A finger circling the middle of the sheet, 0.2 local units a frame. It turns by a fixed
// rotation rather than by cos and sin of the frame, whose last bits differ between the native and
// the web maths libraries: both builds then press exactly the same points.
class CirclingFinger {
 public:
  SimFinger Next() {
    SimFinger f;
    f.isTouching = f.wasTouching = true;
    f.startPos = f.lastPos = at_;
    at_ = {kCos * at_.x - kSin * at_.y, kSin * at_.x + kCos * at_.y};
    f.currentPos = at_;
    return f;
  }

 private:
  static constexpr float kCos = 0.995004165f, kSin = 0.0998334166f;  // of 0.1 radians
  Vector2 at_{2, 0};
};

// Coins in the pressing band (half sunk: each presses the sheet as a finger would), spread over
// the middle of the sheet in rows of ten. 50 is what the boost offer can spawn.
inline std::vector<CollectableProbe> PressingCoins(int count) {
  std::vector<CollectableProbe> probes;
  for (int k = 0; k < count; ++k) {
    CollectableProbe p;
    p.childLocalZ = 0.4f;
    p.screenPoint = {-3.5f + 7.0f * static_cast<float>(k % 10) / 9, -3.5f + 7.0f * static_cast<float>(k / 10) / 9};
    probes.push_back(p);
  }
  return probes;
}

// The grid sizes every scenario runs on: the game's sheet, then scaled up.
struct GridSize {
  int x, y;
};
inline constexpr GridSize kGridSizes[] = {{40, 38}, {80, 76}, {160, 152}};

// One frame step after another on a bare sheet, with or without the circling finger.
class SteppedSheet {
 public:
  SteppedSheet(int limitX, int limitY, bool dragging, int coins = 0)
      : dragging_(dragging), coins_(PressingCoins(coins)) {
    Prepare(sheet, limitX, limitY);
    in_.coinsOnSlime = coins_;
  }

  StepReport Step() {
    in_.frame = frame_;
    if (dragging_) {
      finger_ = circling_.Next();
      in_.fingers = std::span<const SimFinger>(&finger_, 1);
    }
    ++frame_;
    return sheet.Step(in_, hooks_, sounds_);
  }
  // The step's finger pass alone (the circling finger, if any, and the coins).
  void FingerPass() {
    if (dragging_) {
      finger_ = circling_.Next();
      in_.fingers = std::span<const SimFinger>(&finger_, 1);
    }
    sheet.FingerPass(in_, hooks_, sounds_);
  }

  SlimeSheet sheet;

 private:
  bool dragging_;
  std::vector<CollectableProbe> coins_;
  SimHooks hooks_;
  SlimeSounds sounds_;
  FrameInput in_;
  CirclingFinger circling_;
  SimFinger finger_;
  int frame_ = 1;
};

// A pressed, moving sheet to relax: the springs then do real work every sweep.
inline void Dent(SlimeSheet& sheet) {
  SimHooks hooks;
  SlimeSounds sounds;
  FrameInput in;
  CirclingFinger circling;
  for (int frame = 1; frame <= 20; ++frame) {
    const SimFinger f = circling.Next();
    in.frame = frame;
    in.fingers = std::span<const SimFinger>(&f, 1);
    sheet.Step(in, hooks, sounds);
  }
}

// The kernels of the step one at a time, on the game's sheet in motion (dented by the circling
// finger first): each makes its state and returns one run of the kernel.
struct Kernel {
  const char* name;
  std::function<std::function<void()>()> make;
};
inline std::vector<Kernel> Kernels() {
  auto dented = [](int coins, bool dragging) {
    auto s = std::make_shared<SteppedSheet>(40, 38, dragging, coins);
    for (int k = 0; k < 20; ++k) s->Step();
    return s;
  };
  return {
      {"Kernel/finger", [dented] { return std::function<void()>([s = dented(0, true)] { s->FingerPass(); }); }},
      {"Kernel/coins:50", [dented] { return std::function<void()>([s = dented(50, false)] { s->FingerPass(); }); }},
      {"Kernel/integrate", [dented] { return std::function<void()>([s = dented(0, true)] { s->sheet.Integrate(); }); }},
      {"Kernel/relax", [dented] { return std::function<void()>([s = dented(0, true)] { s->sheet.Relax(); }); }},
      {"Kernel/normals",
       [dented] { return std::function<void()>([s = dented(0, true)] { s->sheet.RecalculateNormals(); }); }},
  };
}

// A spring as a flat record, for relaxing the sheet's springs one at a time from a list.
struct FlatSpring {
  int i, j;
  float restDistance, strength;
};

// The sheet's springs in the plain order (vertices from the middle outward), or shuffled the same
// way on every build.
inline std::vector<FlatSpring> FlatSprings(const SlimeSheet& sheet, bool shuffled) {
  std::vector<FlatSpring> springs;
  for (int j = 0; j < sheet.LimitY; ++j) {
    const int row = j <= sheet.MidPointY ? sheet.MidPointY - j : j;
    for (int k = 0; k < sheet.LimitX; ++k) {
      const int column = k <= sheet.MidPointX ? sheet.MidPointX - k : k;
      const int i = sheet.vindex(column, row);
      for (const Constraint* c : sheet.VectorDataSet[static_cast<size_t>(i)].constraints)
        springs.push_back({i, c->i, c->restDistance, c->strength});
    }
  }
  if (shuffled) {
    // Fisher-Yates on the raw generator: std::shuffle's order differs between standard libraries.
    std::mt19937 random(7);
    for (size_t n = springs.size(); n > 1; --n) std::swap(springs[n - 1], springs[random() % n]);
  }
  return springs;
}

inline void RelaxFlat(SlimeSheet& s, const std::vector<FlatSpring>& springs) {
  Vector3* P = s.newPos->data();
  VectorData* V = s.VectorDataSet.data();
  const float scale = 2 - s.Tightness, ps = s.physicsStrength, st = s.Stretchiness;
  for (const FlatSpring& c : springs) {
    Vector3 d = P[c.j] - P[c.i];
    const float m = d.magnitude();
    if (m > 0) d = d * c.strength * ps * st * (1 - c.restDistance * scale / m);
    VectorData& a = V[c.i];
    if (!a.isCurrentlyFixed()) {
      a.velocity += d;
      P[c.i] += d;
    } else if (a.isBubble) {
      P[c.i].x += d.x;
      P[c.i].y += d.y;
    }
    VectorData& b = V[c.j];
    if (!b.isCurrentlyFixed()) {
      b.velocity -= d;
      P[c.j] -= d;
    } else if (b.isBubble) {
      P[c.j].x -= d.x;
      P[c.j].y -= d.y;
    }
  }
}

// FNV-1a over the bits of a vector buffer: equal on two builds only when every float is the same.
inline uint64_t Checksum(std::span<const Vector3> values) {
  uint64_t h = 1469598103934665603ull;
  for (const Vector3& p : values) {
    for (float f : {p.x, p.y, p.z}) {
      uint32_t bits;
      static_assert(sizeof bits == sizeof f);
      std::memcpy(&bits, &f, sizeof bits);
      for (int b = 0; b < 4; ++b) {
        h ^= (bits >> (8 * b)) & 0xffu;
        h *= 1099511628211ull;
      }
    }
  }
  return h;
}

}  // namespace gx::bench
