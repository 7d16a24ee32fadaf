// The packaged material files load through the renderer's own material loader with the shader,
// pictures and keywords they name.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/Material.h"
#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

TEST(PackagedMaterials, LoadWithTheRenderersLoader) {
  DataFolders::SetPackaged(AssetsDir());
  GfxAssets::Register();
  for (const char* folder : {"Materials/", "Materials-Low/"}) {
    for (const auto& e : std::filesystem::directory_iterator(AssetPath(folder))) {
      std::string name = e.path().stem().string();
      SCOPED_TRACE(folder + name);
      LogCapture log;
      auto m = Assets::Load<Material>(folder + name);
      ASSERT_TRUE(m);
      ASSERT_TRUE(m->shader);
      EXPECT_TRUE(m->mainTexture() || name == "Decoration" || name == "Coin" || name == "Gem") << "no main picture";
      // The clear slimes' material is see-through, drawn after the opaque things it shows.
      if (name == "SlimeClear") { EXPECT_TRUE(m->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON")); }
      if (m->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON")) { EXPECT_GE(m->effectiveRenderQueue(), 3000); }
      for (const LogLine& line : log.lines())
        if (line.text.find("texture") != std::string::npos || line.text.find("shader") != std::string::npos) {
          ADD_FAILURE() << line.text;
        }
    }
  }
  auto spot = Assets::Load<Material>("Materials/Spot");
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->shader->name(), "Gloopix/Unlit");
  EXPECT_LT(spot->color().a, 1.0f);
  Assets::Clear();
}

}  // namespace
}  // namespace gx::content::test
