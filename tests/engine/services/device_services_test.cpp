// The device services as the game meets them: answers arrive on the main thread in a later frame,
// queued test answers stand in for dialogs, the gallery numbers its copies, the test camera streams.
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/gfx/Texture.h"
#include "engine/services/CameraSource.h"
#include "engine/services/Gallery.h"
#include "engine/services/ImagePicker.h"
#include "engine/services/LiveCamera.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

// Drives the picker, gallery, share sheet and cameras through static calls that take a callback,
// with host.Frame() as the step that delivers the answer. SetUp installs the service queue and
// points the pictures folder into the test's own directory, so gallery copies can be checked by
// exact path. Test answers, the camera choice and the environment variable outlive a single test,
// so TearDown resets them; a queued answer left over would otherwise be given to the next test's
// first request.
class ServicesTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Services::Install();
    setenv("XDG_PICTURES_DIR", Path("Pictures").c_str(), 1);
  }
  void TearDown() override {
    ImagePicker::ClearTestAnswers();
    ShareSheet::ClearTestAnswers();
    Gallery::ClearTestAnswers();
    CameraDevices::UseRealCameras();
    unsetenv("XDG_PICTURES_DIR");
    CoreFixture::TearDown();
  }
};

TEST_F(ServicesTest, PickerAnswersInALaterFrameOneAtATime) {
  ImagePicker::QueueTestAnswer(Path("a.png"));
  ImagePicker::QueueTestAnswer(std::nullopt);
  std::vector<std::optional<std::string>> got;
  // Holds got by reference, so got must outlive each frame that may still deliver an answer.
  auto keep = [&](const std::optional<std::string>& p) { got.push_back(p); };
  EXPECT_EQ(ImagePicker::GetImageFromGallery(keep, "Select a PNG image", "image/png"),
            ImagePicker::Permission::Granted);
  ImagePicker::GetImageFromGallery(keep, "again", "image/png");  // while one is open: no second picker
  EXPECT_TRUE(got.empty());
  host.Frame();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], Path("a.png"));
  // The request made while the picker was open used up no queued answer: the nullopt is still
  // waiting for this one, and got grows from one entry to two.
  ImagePicker::GetImageFromGallery(keep, "Select a PNG image", "image/png");
  host.Frame();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[1].has_value());
}

TEST_F(ServicesTest, GalleryCopiesIntoTheAlbumUnderTheNextFreeNumber) {
  ASSERT_TRUE(Files::WriteAtomic(Path("pic.png"), std::string("png bytes")));
  std::vector<Gallery::SaveResult> got;
  // The frame inside the loop completes one save before the next is asked for, so the second finds
  // number 1 taken and gets 2.
  for (int i = 0; i < 2; ++i) {
    Gallery::SaveImageToGallery(Path("pic.png"), "GloopixTime", "SlimeColours{0}.png",
                                [&](const Gallery::SaveResult& r) { got.push_back(r); });
    host.Frame();
  }
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].path, Path("Pictures/GloopixTime/SlimeColours1.png"));
  EXPECT_EQ(got[1].path, Path("Pictures/GloopixTime/SlimeColours2.png"));
  EXPECT_EQ(Files::ReadText(got[1].path), "png bytes");

  // pic.png still exists, so this failure can only come from the queued answer. The save after it
  // has none queued and fails on its own, because gone.png was never written.
  Gallery::QueueTestAnswer(false);
  Gallery::SaveImageToGallery(Path("pic.png"), "GloopixTime", "SlimeColours{0}.png",
                              [&](const Gallery::SaveResult& r) { got.push_back(r); });
  host.Frame();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_FALSE(got[2].ok);
  Gallery::SaveImageToGallery(Path("gone.png"), "GloopixTime", "SlimeColours{0}.png",
                              [&](const Gallery::SaveResult& r) { got.push_back(r); });
  host.Frame();
  EXPECT_FALSE(got.back().ok) << "a missing picture cannot be saved";
  EXPECT_TRUE(Files::Exists(Path("pic.png"))) << "the picture file stays";
}

// The number replaces {0} where the pattern has it; otherwise it goes before the extension, or at
// the end when there is no extension.
TEST_F(ServicesTest, GalleryNames) {
  EXPECT_EQ(Gallery::NameFor("SlimeColours{0}.png", 3), "SlimeColours3.png");
  EXPECT_EQ(Gallery::NameFor("Slime.png", 2), "Slime2.png");
  EXPECT_EQ(Gallery::NameFor("Slime", 2), "Slime2");
}

TEST_F(ServicesTest, ShareKeepsTheRequestAndAnswers) {
  ShareSheet::QueueTestAnswer(ShareResult::Cancelled);
  std::optional<ShareResult> got;
  ShareRequest req;
  req.filePath = Path("pic.png");
  req.title = "Gloopix time";
  req.text = "Just created this painted slime!";
  ShareSheet::Share(req, [&](ShareResult r) { got = r; });
  // The request can be read as soon as Share returns, while the result needs a frame.
  ASSERT_TRUE(ShareSheet::lastRequest());
  EXPECT_EQ(ShareSheet::lastRequest()->title, "Gloopix time");
  host.Frame();
  EXPECT_EQ(got, ShareResult::Cancelled);
  EXPECT_EQ(ShareSheet::lastResult(), ShareResult::Cancelled);
}

TEST_F(ServicesTest, TestCamerasStreamIntoATexture) {
  TestCameraDesc small;
  small.width = 64;
  small.height = 48;
  CameraDevices::UseTestCameras(small);
  auto devices = CameraDevices::devices();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_FALSE(devices[0].isFrontFacing);
  EXPECT_TRUE(devices[1].isFrontFacing);
  // The size asked for is only a wish: the camera delivers 64 x 48, and width(), height() and the
  // texture report that instead of 1080 x 1920.
  LiveCamera cam(devices[0].name, 1080, 1920);
  cam.Play();
  ASSERT_TRUE(cam.isPlaying());
  host.Frame();
  EXPECT_EQ(cam.width(), 64);
  EXPECT_EQ(cam.height(), 48);
  EXPECT_EQ(cam.texture()->width(), 64);
  const Color32 corner = cam.GetPixels32()[0];
  EXPECT_LT(corner.r, 40) << "the bottom-left mark";
  // A copy of the whole picture, so the frames that follow cannot change what the new pixels are
  // compared with.
  const auto before = cam.GetPixels32();
  host.RunFrames(10);
  EXPECT_NE(cam.GetPixels32(), before) << "the pattern moves";
  cam.Stop();
  EXPECT_FALSE(cam.isPlaying());

  // A refusing camera is still listed, so devices()[0] is valid here and the refusal shows only
  // once Play is called.
  TestCameraDesc refusing;
  refusing.refuse = true;
  CameraDevices::UseTestCameras(refusing);
  LiveCamera refused(CameraDevices::devices()[0].name, 64, 64);
  refused.Play();
  EXPECT_FALSE(refused.isPlaying());
  EXPECT_TRUE(refused.failed());
  LiveCamera missing("no such camera", 64, 64);
  missing.Play();
  EXPECT_TRUE(missing.failed());
}

}  // namespace
}  // namespace gx::test
