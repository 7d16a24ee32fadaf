// Every asset a material file or the interface names exists at the path the game loads it from,
// and the whole folder fits the first-download budget. (Slime records: records_test.cpp.)
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

// Reads the descriptors as plain text, without the renderer's loader. The first word of a line
// decides its meaning: a shader line carries the shader's name second, a texture line the
// picture's path third.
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
        // New strings for each line, so a short line leaves the missing words empty instead of
        // keeping the last line's.
        std::string kind, name, value;
        words >> kind >> name >> value;
        if (kind == "shader") shader = name;
        // The reverse search from position 0 can match only at the start, so it gives 0 for the
        // right folder and npos otherwise. The slash in the prefix keeps Textures-Low/ from
        // passing as Textures/.
        if (kind == "texture") {
          // High-level materials use full-size pictures, low-level ones the reduced copies.
          EXPECT_EQ(value.rfind(std::string(folder_) == "Materials" ? "Textures/" : "Textures-Low/", 0), 0u)
              << entry.path() << ": " << value;
          EXPECT_TRUE(NamedAssetExists("", value, {".png", ".jpg"})) << entry.path() << ": " << value;
        }
      }
      // A file without a shader line gets here with an empty name and fails.
      EXPECT_TRUE(shader == "Gloopix/Slime" || shader == "Gloopix/Unlit") << entry.path() << ": " << shader;
    }
    // An empty folder would otherwise pass with nothing checked.
    EXPECT_GT(count, 0);
  }
  EXPECT_TRUE(MaterialExists("Spot"));
}

TEST(PackagedNames, InterfaceSoundsAndTemplatesExist) {
  for (const char* clip :
       {"Tap",       "Back",        "Purchase",     "ScreenshotSound",  "CameraClickSound", "SwooshSound",
        "Bubble",    "BubbleDrown", "Notification", "DoubleOfferStart", "BoostOfferStart",  "SlimeReady",
        "Celebrate", "WheelTick",   "DrumRoll",     "SpinComplete",     "MusicLoop",        "Pour",
        "Drip",      "Pop"})
    EXPECT_TRUE(ClipExists(clip)) << clip;
  for (const char* prefab : {"Coin", "Gem"}) EXPECT_TRUE(TemplateExists(prefab)) << prefab;
  for (const char* file : {"UI/ColorWheel.png", "Brushes/Brush0.png", "Fonts/Comfortaa-Regular.ttf", "Fonts/OFL.txt"})
    EXPECT_TRUE(AssetExists(file)) << file;
}

// The limit is 12,000,000 bytes, in decimal megabytes. Subfolders are walked, but only regular
// files are added up.
TEST(PackagedNames, FolderStaysUnderTwelveMegabytes) {
  uintmax_t total = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsDir()))
    if (entry.is_regular_file()) total += entry.file_size();
  EXPECT_LT(total, 12u * 1000 * 1000) << total << " bytes";
}

}  // namespace
}  // namespace gx::content::test
