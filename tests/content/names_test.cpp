// Every asset a slime or a material names exists at the path the game loads it from, and the whole
// folder fits the first-download budget.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "content/catalogue/Catalogue.h"
#include "content/sound/SoundList.h"
#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

void ExpectMaterialNamesExist(const MaterialLook& m, const std::string& where) {
  EXPECT_TRUE(MaterialExists(m.material)) << where << ": material " << m.material;
  for (const std::string* t : {&m.albedo, &m.normal, &m.detailNormal, &m.occlusion, &m.height, &m.detailAlbedo, &m.metallicMap})
    if (!t->empty()) {
      EXPECT_TRUE(TextureExists(*t)) << where << ": texture " << *t;
    }
}

TEST(PackagedNames, EverySlimeRecipeNamesExistingAssets) {
  for (const SlimeRecipe& r : AllSlimeRecords()) {
    ExpectMaterialNamesExist(r.primary, r.name);
    if (r.secondary) ExpectMaterialNamesExist(*r.secondary, r.name);
    for (const MaterialLook& d : r.decorationMaterials) ExpectMaterialNamesExist(d, r.name + " decoration");
    for (const char* part : {"Move", "Start", "Stop"}) EXPECT_TRUE(ClipExists(r.sound + part)) << r.name << ": " << r.sound << part;
    if (!r.decoration.empty()) {
      EXPECT_TRUE(TemplateExists(r.decoration)) << r.name << ": template " << r.decoration;
      EXPECT_GT(r.decorationCount, 0) << r.name;
      EXPECT_FALSE(r.decorationMaterials.empty()) << r.name;
    }
  }
}

TEST(PackagedNames, MaterialDescriptorsNameKnownShadersAndExistingTextures) {
  for (const char* folder_ : {"Materials", "Materials-Low"}) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder_))) {
      ++count;
      auto text = Files::ReadText(entry.path().string());
      ASSERT_TRUE(text.has_value());
      std::istringstream in(*text);
      std::string line, shader;
      while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, name, value;
        words >> kind >> name >> value;
        if (kind == "shader") shader = name;
        if (kind == "texture") {
          // High-level materials use full-size pictures, low-level ones the reduced copies.
          EXPECT_EQ(value.rfind(std::string(folder_) == "Materials" ? "Textures/" : "Textures-Low/", 0), 0u) << entry.path() << ": " << value;
          EXPECT_TRUE(NamedAssetExists("", value, {".png", ".jpg"})) << entry.path() << ": " << value;
        }
      }
      EXPECT_TRUE(shader == "Gloopix/Slime" || shader == "Gloopix/Unlit") << entry.path() << ": " << shader;
    }
    EXPECT_GT(count, 0);
  }
  EXPECT_TRUE(MaterialExists("Spot"));
}

TEST(PackagedNames, InterfaceSoundsAndTemplatesExist) {
  for (const char* clip : {"Tap", "Back", "Purchase", "ScreenshotSound", "CameraClickSound", "SwooshSound", "Bubble", "BubbleDrown",
                           "Notification", "DoubleOfferStart", "BoostOfferStart", "SlimeReady", "WheelTick", "DrumRoll",
                           "SpinComplete", "MusicLoop", "Pour", "Drip", "Pop"})
    EXPECT_TRUE(ClipExists(clip)) << clip;
  for (const char* prefab : {"Coin", "Gem"}) EXPECT_TRUE(TemplateExists(prefab)) << prefab;
  for (const char* file : {"UI/ColorWheel.png", "Brushes/Brush0.png", "Fonts/Comfortaa-Regular.ttf", "Fonts/OFL.txt"})
    EXPECT_TRUE(AssetExists(file)) << file;
}

TEST(PackagedNames, FolderStaysUnderTwelveMegabytes) {
  uintmax_t total = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsDir()))
    if (entry.is_regular_file()) total += entry.file_size();
  EXPECT_LT(total, 12u * 1000 * 1000) << total << " bytes";
}

}  // namespace
}  // namespace gx::content::test
