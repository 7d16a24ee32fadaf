// The main scene loaded on the real renderer, a few frames in: for tests that look at what the
// slime draws (icons, paint).
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/gfx/GfxAssets.h"
#include "game/scenes/MainScene.h"
#include "game/sim/SlimePhysics.h"
#include "tests/engine/core/PackagedAssets.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {

class MainSceneGfxFixture : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    DataFolders::SetPackaged(PackagedAssetsDir());
    GfxAssets::Register();
    Audio::RegisterClipLoader();
    MainScene::Register();
    SceneManager::LoadScene(MainScene::kName);
    for (int i = 0; i < 5; ++i) host.Frame();
    slime = SlimePhysics::Instance;
    ASSERT_TRUE(slime);
  }
  void TearDown() override {
    SlimePhysics::Records() = {};
    GfxFixture::TearDown();
  }
  SlimePhysics* slime = nullptr;
};

}  // namespace gx::test
