// The modes played in the game binary at phone size: painting to a picture saved in the gallery,
// painting's ways out and fade, the palette on a narrow phone, a camera photo laid on the camera
// slime and the wallet around camera mode, the play screen's share control, and the interstitials
// counted in play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/gfx/Texture.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

// The first member named `key` anywhere in the document, as text ("true"/"false" for booleans).
std::string Deep(const JsonValue& v, const std::string& key) {
  // Each member's subtree is searched before the next member, so document order decides: in {"a":
  // {"x": "1"}, "x": "2"} the key x gives "1". A key used in several places therefore depends on
  // the order in which the state is written.
  for (const JsonMember& m : v.members) {
    if (m.first == key)
      return m.second.kind == JsonValue::Kind::Bool ? (m.second.boolean ? "true" : "false") : m.second.text;
    // Empty text counts as not found, so a nested match with no text does not end the search.
    if (std::string r = Deep(m.second, key); !r.empty()) return r;
  }
  for (const JsonValue& i : v.items)
    if (std::string r = Deep(i, key); !r.empty()) return r;
  // An absent key and an empty value both come back as "", and callers cannot tell them apart.
  return "";
}

// Plays scripts of the source tree in the game binary and reads the states and pictures they leave
// in the test's folder. Play returns the exit status instead of asserting it, so that ASSERT_EQ in
// the test body ends the whole test when a run fails.
class ModesScript : public CoreFixture {
 protected:
  int Play(const std::string& script, const std::string& size = "1080x1920") {
    // XDG_PICTURES_DIR moves the gallery into the test's folder, which keeps the user's own
    // pictures out of the run and lets the test find the saved file.
    const std::string cmd = "cd " + dir_.string() + " && XDG_PICTURES_DIR=" + Path("Pictures") +
                            " ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size " + size + " --script " + std::string(GLOOPIX_TESTS) +
                            "/" + script + " --data " + Path("data") + " 2>/dev/null";
    return std::system(cmd.c_str());
  }
  // atof gives 0 for text that is no number, so a missing key also reads as 0.
  double Number(const std::string& file, const std::string& key) { return std::atof(Field(file, key).c_str()); }
  // Takes a full path, unlike Field, which adds the test's folder itself.
  std::unique_ptr<Texture2D> Picture(const std::string& path) {
    auto t = std::make_unique<Texture2D>(1, 1);
    // A missing file becomes an empty buffer, so it is reported here as a failed load with its
    // path, and the caller still gets a texture.
    EXPECT_TRUE(t->LoadImage(Files::ReadAll(path).value_or(std::vector<uint8_t>{}))) << path;
    return t;
  }
  std::string Field(const std::string& file, const std::string& key) {
    JsonValue doc;
    std::string error;
    // A missing file is passed on as empty text, which is not valid JSON, so the failure names the
    // file.
    EXPECT_TRUE(ParseJson(Files::ReadText(Path(file)).value_or(""), doc, error)) << file << ": " << error;
    return Deep(doc, key);
  }
};

TEST_F(ModesScript, PaintingEndsInAPictureInTheGallery) {
  ASSERT_EQ(Play("game/modes/painting.script"), 0);
  EXPECT_EQ(Field("strokes.json", "slimeName"), "PRIVATE_painting_slime");
  auto saved = Files::ReadAll(Path("Pictures/GloopixTime/SlimeColours1.png"));
  // Must stop the test, because saved is dereferenced below and two missing files would compare as
  // equal.
  ASSERT_TRUE(saved) << "nothing in the gallery";
  EXPECT_EQ(saved, Files::ReadAll(Path("data/MyPaintedSlime.png")));
  Texture2D pic(1, 1);
  ASSERT_TRUE(pic.LoadImage(*saved));
  Texture2D shot(1, 1);
  // done.png is the script's screenshot, used as the measure of the window's size.
  ASSERT_TRUE(shot.LoadImage(Files::ReadAll(Path("done.png")).value_or(std::vector<uint8_t>{})));
  // The window's own size, though a window this big renders the scene at half of it.
  EXPECT_EQ(pic.width(), shot.width()) << "the picture has the screen's size";
  EXPECT_EQ(pic.height(), shot.height());
}

TEST_F(ModesScript, ACameraPhotoLandsOnTheCameraSlime) {
  ASSERT_EQ(Play("game/modes/camera.script"), 0);
  EXPECT_EQ(Field("camera-photo.json", "slimeName"), "PRIVATE_camera_slime");
  // Width by height as one text, so a photo laid on its side would read 640x480 and fail.
  EXPECT_EQ(Field("camera-photo.json", "pictureOnSlime"), "480x640");
  EXPECT_EQ(Field("camera-photo.json", "playing"), "false") << "a photo stops the streams";
}

TEST_F(ModesScript, EveryWayOutOfPaintingStopsTheBrushAndTheFadeWorksInEverySession) {
  ASSERT_EQ(Play("game/modes/paint_sessions.script"), 0);
  EXPECT_EQ(Field("open.json", "toolsOn"), "true");
  EXPECT_EQ(Field("open.json", "ring"), "Cherry");
  // Left by the close control, then dragged over: the painting slime stays bare.
  EXPECT_EQ(Field("left.json", "slimeName"), "PRIVATE_painting_slime");
  EXPECT_EQ(Field("left.json", "toolsOn"), "false");
  // The drag after closing must leave no paint.
  EXPECT_EQ(Number("left.json", "amount"), 0);
  // Clear: a fresh slime, the first ring shown and painted with, the fade on the new texture.
  EXPECT_EQ(Number("cleared.json", "amount"), 0);
  EXPECT_EQ(Field("cleared.json", "ring"), "Cherry");
  EXPECT_EQ(Field("cleared.json", "brush"), "Cherry") << "Lemon was picked before Clear";
  EXPECT_EQ(Field("cleared.json", "fadeFollows"), "true");
  // Both later sessions must paint and fade alike. The painted amount is checked first so that
  // there is something to fade: an amount of 0.02 has to drop below 0.02 * 0.85 = 0.017.
  for (const char* session : {"cleared", "third"}) {
    const double painted = Number(std::string(session) + "-painted.json", "amount");
    const double faded = Number(std::string(session) + "-faded.json", "amount");
    EXPECT_GT(painted, 0.002) << session;
    EXPECT_LT(faded, painted * 0.85) << session << ": three seconds of fade";
  }
  EXPECT_EQ(Field("third-painted.json", "fadeFollows"), "true");
}

TEST_F(ModesScript, EveryColourIsReachableOnANarrowPhone) {
  // 720 / 1600 = 0.45 is narrower than the default 1080 / 1920 = 0.5625, so the palette has less
  // width for its colours.
  ASSERT_EQ(Play("game/modes/palette.script", "720x1600"), 0);
  // The script writes one state for each colour, named after it, so a colour added to or renamed
  // in the script must change here too.
  for (const char* c : {"Cherry", "Tangerine", "Lemon", "Lime", "Mint", "Teal", "Sky", "Ocean", "Grape", "Bubblegum",
                        "Magenta", "Cocoa", "Snow", "Ink"}) {
    const std::string file = std::string(c) + ".json";
    // The brush is what paints and the ring is what the palette shows as picked; both must follow
    // the tap.
    EXPECT_EQ(Field(file, "brush"), c);
    EXPECT_EQ(Field(file, "ring"), c);
  }
}

TEST_F(ModesScript, TheWalletComesBackWhenCameraModeIsLeft) {
  ASSERT_EQ(Play("game/modes/camera_wallet.script"), 0);
  EXPECT_EQ(Field("camera.json", "header"), "false");
  EXPECT_EQ(Field("camera.json", "snapUsable"), "true");
  EXPECT_EQ(Field("list.json", "header"), "true") << "the catalogue tab";
  EXPECT_EQ(Field("play.json", "bottom"), "true") << "the list closed in camera mode";
  EXPECT_EQ(Field("back.json", "mainMode"), "Camera");
  EXPECT_EQ(Field("back.json", "header"), "false");
  EXPECT_EQ(Field("back.json", "playing"), "true") << "the camera in use plays again";

  // A second run with its own script, for a phone without a camera: the snap and flip controls
  // must both be unusable.
  ASSERT_EQ(Play("game/modes/camera_none.script"), 0);
  EXPECT_EQ(Field("none.json", "snapUsable"), "false");
  EXPECT_EQ(Field("none.json", "flipUsable"), "false");
  EXPECT_EQ(Field("none.json", "rearAvailable"), "false");
}

TEST_F(ModesScript, TheShareControlSharesTheWholeScreenWithoutTheInterfaceAndTheLink) {
  ASSERT_EQ(Play("game/modes/share_picture.script"), 0);
  // The panel's name is a value and not a key, so Field cannot look it up and the raw text is
  // searched. The quotes in the search text make it match the whole name.
  EXPECT_NE(Files::ReadText(Path("sheet.json")).value_or("").find("\"SharePanel\""), std::string::npos);
  // Built from the same text that Play passes as --data, since the game reports the path in that
  // form.
  EXPECT_EQ(Field("after.json", "file"), Path("data") + "/MyPaintedSlime.png");
  EXPECT_EQ(Field("after.json", "result"), "Shared");
  const auto pic = Picture(Path("data/MyPaintedSlime.png"));
  const auto play = Picture(Path("play.png"));
  // The pixel positions below are laid out for 1080x1920, so another size has to stop the test.
  ASSERT_EQ(pic->width(), 1080) << "the window's full size";
  ASSERT_EQ(pic->height(), 1920);
  // Sums the differences in red, green and blue and leaves out alpha. Above 0.3 something was
  // drawn over that spot on the play screen only; below 0.05 both pictures show the same thing
  // there.
  auto distance = [&](int x, int y) {
    const Color a = pic->GetPixel(x, y), b = play->GetPixel(x, y);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  // The settings and share buttons and the banner are gone; the table between them is as it was.
  EXPECT_GT(distance(110, 1920 - 110), 0.3f);
  EXPECT_GT(distance(1080 - 120, 480), 0.3f);
  EXPECT_GT(distance(540, 80), 0.3f);
  EXPECT_LT(distance(540, 1920 - 330), 0.05f);
  EXPECT_EQ(Field("link.json", "title"), "Play The New Gloopix Now!");
  // The link is shared with a title and no picture.
  EXPECT_EQ(Field("link.json", "file"), "");
}

TEST_F(ModesScript, InterstitialsCountSlimeChoicesAndLeavingPaintingButNeverStackUp) {
  ASSERT_EQ(Play("game/modes/interstitial_cadence.script"), 0);
  // Two counted presses show nothing yet. The third shows the advert and the counter starts again,
  // which is why it reads 0 while the advert covers the game.
  EXPECT_EQ(Field("two.json", "Ad_Interstitial_Counter"), "2");
  EXPECT_EQ(Field("two.json", "interstitialsShown"), "0");
  EXPECT_EQ(Field("shown.json", "interstitialsShown"), "1") << "the third press: leaving painting";
  EXPECT_EQ(Field("shown.json", "covering"), "true");
  EXPECT_EQ(Field("covering.json", "interstitialsShown"), "1") << "presses under the advert count for nothing";
  EXPECT_EQ(Field("covering.json", "Ad_Interstitial_Counter"), "0");
  EXPECT_EQ(Field("closed.json", "covering"), "false");
  // Compares game time in two states: if closed.json says 12.0, after.json must say more than
  // 12.9, which a game still paused by the advert would not reach.
  EXPECT_GT(Number("after.json", "time"), Number("closed.json", "time") + 0.9) << "game time runs again";
}

}  // namespace
}  // namespace gx::test
