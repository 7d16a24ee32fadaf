// A fresh runtime for each test: no scene, no hooks, time at zero, a scratch writable folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessHost.h"

namespace gx::test {

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::UnloadAll();
    Engine::ClearHooks();
    Time::Reset();
    Time::SetTimeScale(1);
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() / ("gloopix-test-" + std::string(info->test_suite_name()) + "-" +
                                                     info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    DataFolders::SetWritable(dir_.string());
    Settings::Load();
  }
  void TearDown() override {
    SceneManager::UnloadAll();
    Engine::ClearHooks();
    std::filesystem::remove_all(dir_);
  }
  // Loads a scene built by `build` and makes it active.
  Scene& LoadScene(std::function<void(Scene&)> build) {
    SceneManager::Register("test", std::move(build));
    SceneManager::LoadScene("test");
    return *SceneManager::ActiveScene();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  HeadlessHost host;
  std::filesystem::path dir_;
};

}  // namespace gx::test
