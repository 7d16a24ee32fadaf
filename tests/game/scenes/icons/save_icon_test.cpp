// The icon of the current slime: the main scene's icon camera renders the slime in its bowl into
// a 256 × 256 JPEG and is hidden again afterwards.
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture.h"
#include "tests/game/scenes/icons/MainSceneGfxFixture.h"

namespace gx::test {
namespace {

using SaveIcon = MainSceneGfxFixture;

TEST_F(SaveIcon, WritesTheSlimeInItsBowlAsA256Jpeg) {
  ASSERT_EQ(slime->slimeName, "DefaultGoo");
  Camera* cam = slime->links.TxCamera.get();
  ASSERT_TRUE(cam);
  EXPECT_FALSE(cam->gameObject()->activeSelf());  // hidden from the start

  ASSERT_TRUE(slime->SaveIcon(Path("icon.jpg")));
  EXPECT_FALSE(cam->gameObject()->activeSelf());
  auto bytes = Files::ReadAll(Path("icon.jpg"));
  ASSERT_TRUE(bytes);
  Texture2D icon(2, 2);
  ASSERT_TRUE(icon.LoadImage(*bytes));
  ASSERT_EQ(icon.width(), 256);
  ASSERT_EQ(icon.height(), 256);
  // The green jelly fills the middle; the table shows in the corners, outside the bowl's rim.
  Color mid = icon.GetPixel(128, 100);
  EXPECT_GT(mid.g, mid.r + 0.1f);
  EXPECT_GT(mid.g, mid.b + 0.1f);
  Color corner = icon.GetPixel(4, 4);
  EXPECT_GT(corner.b, corner.g + 0.1f);
  EXPECT_GT(corner.r, corner.g);
}

TEST_F(SaveIcon, FailsPlainlyWithoutACameraOrAWritablePlace) {
  LogCapture log;
  ASSERT_TRUE(Files::WriteAtomic(Path("file"), std::string("not a folder")));
  EXPECT_FALSE(slime->SaveIcon(Path("file/icon.jpg")));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to write the icon file " + Path("file/icon.jpg")));
  slime->links.TxCamera = {};
  EXPECT_FALSE(slime->SaveIcon(Path("icon.jpg")));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No icon camera in the scene: the slime's icon cannot be taken"));
  EXPECT_FALSE(Files::Exists(Path("icon.jpg")));
}

}  // namespace
}  // namespace gx::test
