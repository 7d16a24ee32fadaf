// Audio tests run frames with a headless host on a fresh scene; each test object gets an
// AudioSource. The sound device is closed unless a test opens it.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessHost.h"

namespace gx::test {

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Shutdown();
    Audio::SetPaused(false);
    SceneManager::UnloadAll();
    Engine::ClearHooks();
    Time::Reset();
    Audio::Install();
    SceneManager::Register("audio", [](Scene&) {});
    SceneManager::LoadScene("audio");
  }
  void TearDown() override {
    SceneManager::UnloadAll();
    Engine::ClearHooks();
    Audio::SetPaused(false);
    Audio::Shutdown();
  }
  AudioSource* NewSource(const std::string& name = "Speaker") {
    return NewGameObject(name)->AddComponent<AudioSource>();
  }

  HeadlessHost host;  // 60 frames per second
};

}  // namespace gx::test
