// Shared set-up for the sheet tests: an applied slime, hooks that count what the step asked for,
// and fingers given straight in the sheet's local units (the default hooks map screen to local 1:1).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimeSheet.h"

namespace gx::test {

struct CountingHooks : SimHooks {
  int vibrations = 0, helperHidden = 0, liftRewards = 0, coins = 0, coinCalls = 0, meshWrites = 0;
  bool bubbleSpotVisible = true;
  void Vibrate(int) override { ++vibrations; }
  void HideHelper() override { ++helperHidden; }
  void LiftReward() override { ++liftRewards; }
  void AddGoldCoins(int amount) override { coins += amount; }
  void CalculateCoins(float) override { ++coinCalls; }
  void WriteMesh(bool) override { ++meshWrites; }
  bool IsBubbleSpotVisible(Vector3) override { return bubbleSpotVisible; }
};

// Equal to the bit: == takes -0 for +0.
inline bool SameBits(std::span<const Vector3> a, std::span<const Vector3> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}
inline bool SameBits(const Vector3& a, const Vector3& b) { return SameBits({&a, 1}, {&b, 1}); }

inline SimFinger Finger(int index, Vector2 last, Vector2 cur, bool touching = true, bool wasTouching = true) {
  SimFinger f;
  f.index = index;
  f.isTouching = touching;
  f.wasTouching = wasTouching;
  f.startPos = last;
  f.lastPos = last;
  f.currentPos = cur;
  return f;
}

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::InitState(1234);
    referenceFPS = 30.0f;
    sheet.ApplyFixedPhysicsValues();
    sheet.Init();
  }

  StepReport StepWith(std::vector<SimFinger> fingers, int frame = 1) {
    fingerStore = std::move(fingers);
    input.fingers = fingerStore;
    input.frame = frame;
    return sheet.Step(input, hooks, sounds);
  }

  Vector3 Pos(int x, int y) const { return (*sheet.newPos)[static_cast<size_t>(sheet.vindex(x, y))]; }
  VectorData& Data(int x, int y) { return sheet.VectorDataSet[static_cast<size_t>(sheet.vindex(x, y))]; }

  SlimeSheet sheet;
  CountingHooks hooks;
  SlimeSounds sounds;
  FrameInput input;
  std::vector<SimFinger> fingerStore;
};

}  // namespace gx::test
