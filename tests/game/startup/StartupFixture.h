// A running scene with the test advert provider in force and the advert requests recorded.
#pragma once

#include <memory>

#include "engine/services/Adverts.h"
#include "engine/services/Push.h"
#include "engine/services/TestAdverts.h"
#include "game/shell/ShellHooks.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {

class StartupFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    ShellHooks::calls() = {};
    ads = std::make_shared<TestAdverts>();
    Adverts::SetProvider(ads);
    Adverts::ClearRecords();
    Adverts::Rewarded().onRewardEarned = nullptr;
    Adverts::Rewarded().onClosed = nullptr;
  }
  void TearDown() override {
    SceneManager::UnloadAll();
    ads->CloseShown();  // leaves game time running for the next test
    Adverts::SetProvider(nullptr);
    Push::SetService(nullptr);
    ShellHooks::calls() = {};
    CoreFixture::TearDown();
  }
  std::string LastNpa(const std::string& kind) const {
    for (auto it = Adverts::requests().rbegin(); it != Adverts::requests().rend(); ++it)
      if (it->kind == kind) return it->npa;
    return "none";
  }
  std::shared_ptr<TestAdverts> ads;
};

}  // namespace gx::test
