// The modes played in the game binary at phone size: painting to a picture saved in the gallery,
// and a camera photo laid on the camera slime.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/gfx/Texture.h"
#include "tests/core/CoreFixture.h"

namespace gx::test {
namespace {

// The first member named `key` anywhere in the document, as text ("true"/"false" for booleans).
std::string Deep(const JsonValue& v, const std::string& key) {
  for (const JsonMember& m : v.members) {
    if (m.first == key)
      return m.second.kind == JsonValue::Kind::Bool ? (m.second.boolean ? "true" : "false") : m.second.text;
    if (std::string r = Deep(m.second, key); !r.empty()) return r;
  }
  for (const JsonValue& i : v.items)
    if (std::string r = Deep(i, key); !r.empty()) return r;
  return "";
}

class ModesScript : public CoreFixture {
 protected:
  int Play(const std::string& script) {
    const std::string cmd = "cd " + dir_.string() + " && XDG_PICTURES_DIR=" + Path("Pictures") +
                            " ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size 1080x1920 --script " + std::string(GLOOPIX_TESTS) + "/" +
                            script + " --data " + Path("data") + " 2>/dev/null";
    return std::system(cmd.c_str());
  }
  std::string Field(const std::string& file, const std::string& key) {
    JsonValue doc;
    std::string error;
    EXPECT_TRUE(ParseJson(Files::ReadText(Path(file)).value_or(""), doc, error)) << file << ": " << error;
    return Deep(doc, key);
  }
};

TEST_F(ModesScript, PaintingEndsInAPictureInTheGallery) {
  ASSERT_EQ(Play("modes/painting.script"), 0);
  EXPECT_EQ(Field("strokes.json", "slimeName"), "PRIVATE_painting_slime");
  auto saved = Files::ReadAll(Path("Pictures/GloopixTime/SlimeColours1.png"));
  ASSERT_TRUE(saved) << "nothing in the gallery";
  EXPECT_EQ(saved, Files::ReadAll(Path("data/MyPaintedSlime.png")));
  Texture2D pic(1, 1);
  ASSERT_TRUE(pic.LoadImage(*saved));
  Texture2D shot(1, 1);
  ASSERT_TRUE(shot.LoadImage(Files::ReadAll(Path("done.png")).value_or(std::vector<uint8_t>{})));
  // The picture is the scene at its render size: half the 1080 x 1920 window the screenshot shows.
  EXPECT_EQ(pic.width() * 2, shot.width()) << "the picture has the screen's size";
  EXPECT_EQ(pic.height() * 2, shot.height());
}

TEST_F(ModesScript, ACameraPhotoLandsOnTheCameraSlime) {
  ASSERT_EQ(Play("modes/camera.script"), 0);
  EXPECT_EQ(Field("camera-photo.json", "slimeName"), "PRIVATE_camera_slime");
  EXPECT_EQ(Field("camera-photo.json", "pictureOnSlime"), "480x640");
  EXPECT_EQ(Field("camera-photo.json", "playing"), "false") << "a photo stops the streams";
}

}  // namespace
}  // namespace gx::test
