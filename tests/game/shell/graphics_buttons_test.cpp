// The graphics buttons offer the other render level.
#include <gtest/gtest.h>

#include "game/shell/GraphicsButtons.h"
#include "game/sim/SlimePhysics.h"
#include "tests/game/shell/ShellFixture.h"

namespace gx::test {
namespace {

// Sets each graphics level in turn and checks that the call leaves exactly one of the two buttons
// active: the low button at the high level, the high button at the low level.
class GraphicsButtonsTest : public ShellFixture {};

TEST_F(GraphicsButtonsTest, EachLevelShowsOnlyTheButtonOfTheOther) {
  LoadScene([](Scene&) {});
  GameObject* low = NewGameObject("LowGraphicsButton");
  GameObject* high = NewGameObject("HighGraphicsButton");
  // The level is static and outlives the test. The checks use EXPECT, which carries on after a
  // failure, so the restoring line at the end is still reached.
  GraphicsLevel before = SlimePhysics::Graphics_Level;
  struct Case {
    GraphicsLevel level;
    bool lowShown;
  } cases[] = {{GraphicsLevel::High, true}, {GraphicsLevel::Low, false}};
  for (const Case& c : cases) {
    SlimePhysics::Graphics_Level = c.level;
    GraphicsButtons::CheckSettingsGraphicsButton(low, high);
    EXPECT_EQ(low->activeSelf(), c.lowShown);
    EXPECT_EQ(high->activeSelf(), !c.lowShown);
  }
  SlimePhysics::Graphics_Level = before;
}

}  // namespace
}  // namespace gx::test
