// A live slime with a creator on it, tuned unlike anything a stage sets, so a setting left
// behind shows; the finger that stirs is a flag the test sets.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "game/create/BorrowedSettings.h"
#include "game/create/SlimeCreator.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {

class CreationFlowTest : public SlimeSceneTest {
 protected:
  void Make() {
    LoadScene([this](Scene& s) {
      Build(s);
      creator = slime->gameObject()->AddComponent<SlimeCreator>();
      creator->slime = slime;
      creator->fingerOnSlime = [this] { return finger; };
    });
    host.Frame();
    // The player's own tuning, unlike anything a stage sets.
    SlimeSheet& k = *slime->sheet;
    k.SpeedOfPhysics = 0.2f, k.Tightness = 1.3f, k.LevelOfRefraction = 0.1f, k.RelativeMovementFactor = 0.3f;
    k.TouchPressStrength = 0.7f, k.FixParticleAtTouchPoint = true, k.look.MaterialHue = 0.2f;
    slime->audioSlimeMove->pitch = 1.1f;
    own = BorrowedSettings::Take(*slime);
  }
  // Opens creation and waits until the base choice shows.
  void Open() {
    creator->OnCreateStart();
    for (int i = 0; i < 600 && !creator->isCreatingSlimeModeActive; ++i) host.Frame();
    ASSERT_TRUE(creator->isCreatingSlimeModeActive);
  }
  // Seconds until the running stage ends; -1 when it still runs after `limit`.
  float SecondsOfStage(float limit) {
    const float start = Time::time();
    while (!creator->stage.empty()) {
      if (Time::time() - start > limit) return -1;
      host.Frame();
    }
    return Time::time() - start;
  }

  SlimeCreator* creator = nullptr;
  bool finger = false;
  BorrowedSettings own;
};

}  // namespace gx::test
