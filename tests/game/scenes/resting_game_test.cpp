// The main scene at rest draws no frames: once the list is closed, the tutorial is gone and the
// sheet has settled, frames go undrawn until a finger touches the screen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Redraw.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class RestingGame : public CoreFixture {
 protected:
  void TearDown() override {
    Input::Reset();
    SlimePhysics::Records() = {};
    CoreFixture::TearDown();
  }
};

TEST_F(RestingGame, StopsDrawingUntilAFingerTouches) {
  Input::Reset();
  Input::Install();
  UISystem::Install();
  Renderer::Install();
  Display::SetDrawableSize(540, 960);
  MainScene::Register();
  SceneManager::LoadScene(MainScene::kName);
  host.Frame();
  ASSERT_TRUE(GameManager::Instance && SlimePhysics::Instance);
  GameManager::Instance->CloseSlimeSelectorPanel();
  SlimePhysics::Instance->links.HelperItems->SetActive(false);
  int frames = 0;
  while (Redraw::skippedInARow() < 60 && frames < 3000) {
    host.Frame();
    ++frames;
  }
  EXPECT_GE(Redraw::skippedInARow(), 60) << "still drawing after " << frames << " frames";

  InputEvent e;
  e.type = InputEvent::Type::FingerDown;
  e.finger = 1;
  e.x = 270;
  e.y = 480;
  Input::PushEvent(e);
  host.Frame();
  EXPECT_TRUE(Redraw::drawing());
  e.type = InputEvent::Type::FingerUp;
  Input::PushEvent(e);
  host.Frame();
}

}  // namespace
}  // namespace gx::test
