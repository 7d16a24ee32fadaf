// Camera mode: pictures turned upright, the live picture's layout, one picture on its way to the
// slime at a time, and cameras that are absent or refused.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/services/LiveCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/modes/CameraPictures.h"
#include "game/modes/DeviceCamera.h"
#include "tests/game/modes/ModesFixture.h"

namespace gx::test {
namespace {

// Puts a DeviceCamera on the slime scene's main camera, feeds it test cameras or picked files, and
// checks what reaches the live picture and the slime's material. A test that changes `cameras`
// hands them to UseTestCameras before StartCamera, which builds the scene, wires the component and
// gives it a frame to set itself up. Showing the panel starts a stream and PlayBackCam chooses
// which. CaptureShot and PickImage both end in lastPicture, which becomes the slime's main texture
// after a short delay, so the tests let time run before they look. The turning functions are
// checked apart, on a bare texture.
class CameraModeTest : public ModesFixture {
 protected:
  DeviceCamera* StartCamera() {
    StartWith([this](Scene& s) {
      panel = s.CreateGameObject("Camera");
      // Hidden from the start, so that no stream runs until a test shows the panel.
      panel->SetActive(false);
      unavailable = s.CreateGameObject("Unavailable");
      unavailable->SetActive(false);
      GameObject* bg = s.CreateGameObject("Background");
      image = bg->AddComponent<Image>();
      fitter = bg->AddComponent<AspectRatioFitter>();
    });
    // Added after the scene is loaded, because the main camera must exist, and Links copies the
    // header pointer that StartWith has just filled. The links are all set before the frame below,
    // in which the component reads them.
    dc = Camera::main()->gameObject()->AddComponent<DeviceCamera>();
    dc->CameraModePanel = panel;
    dc->UnavailableMessageObject = unavailable;
    dc->background = image;
    dc->fit = fitter;
    dc->GM = Links();
    host.Frame();  // its set-up
    return dc;
  }
  DeviceCamera* dc = nullptr;
  GameObject *panel = nullptr, *unavailable = nullptr;
  Image* image = nullptr;
  AspectRatioFitter* fitter = nullptr;
};

TEST(CameraPictures, TurnsBothWaysOn640x480) {
  Texture2D src(640, 480, TextureFormat::RGB24, false);
  src.SetPixel(0, 0, {1, 0, 0, 1});    // bottom left
  src.SetPixel(639, 0, {0, 1, 0, 1});  // bottom right
  src.SetPixel(0, 479, {0, 0, 1, 1});  // top left
  // The marked corners fit (x, y) going to (479 - y, x): the bottom edge becomes the right edge, a
  // quarter turn anticlockwise with y counted upwards.
  auto front = CameraPictures::rotateFrontTex90AntiClockwise(src);
  ASSERT_EQ(front->width(), 480);
  ASSERT_EQ(front->height(), 640);
  EXPECT_EQ(front->format(), TextureFormat::RGBA32);
  EXPECT_EQ(front->GetPixel(479, 0), Color(1, 0, 0, 1));    // bottom left -> bottom right
  EXPECT_EQ(front->GetPixel(479, 639), Color(0, 1, 0, 1));  // bottom right -> top right
  EXPECT_EQ(front->GetPixel(0, 0), Color(0, 0, 1, 1));      // top left -> bottom left
  // The opposite turn: (x, y) goes to (y, 639 - x), so (639, 0) comes to (0, 0). This one keeps
  // the source's RGB24, while the front picture comes back as RGBA32.
  auto rear = CameraPictures::rotateRearTex270(src);
  ASSERT_EQ(rear->width(), 480);
  ASSERT_EQ(rear->height(), 640);
  EXPECT_EQ(rear->format(), TextureFormat::RGB24);
  EXPECT_FALSE(rear->mipChain());
  EXPECT_EQ(rear->GetPixel(0, 639), Color(1, 0, 0, 1));  // bottom left -> top left
  EXPECT_EQ(rear->GetPixel(0, 0), Color(0, 1, 0, 1));    // bottom right -> bottom left
  EXPECT_EQ(rear->GetPixel(479, 639), Color(0, 0, 1, 1));
}

TEST_F(CameraModeTest, TheLivePictureIsLaidOutForItsStream) {
  struct Case {
    bool front, mirrored;
    float scaleY;
  } cases[] = {{true, false, 1}, {true, true, -1}, {false, false, 1.1f}, {false, true, -0.9f}};
  for (const Case& c : cases) {
    cameras.mirrored = c.mirrored;
    cameras.rotation = 90;
    CameraDevices::UseTestCameras(cameras);
    StartCamera();
    panel->SetActive(true);
    dc->PlayBackCam(!c.front);
    host.Frame();
    EXPECT_EQ(dc->isFrontCameraPlayingNow, c.front);
    EXPECT_FLOAT_EQ(image->transform()->localScale.y, c.scaleY) << c.front << c.mirrored;
    // The ratio is that of the stream as delivered, 640 by 480, not of the upright picture.
    EXPECT_NEAR(fitter->aspectRatio, 640.0f / 480.0f, 1e-5f);
    // A stream turned by 90 degrees is countered by -90, which reads back as 270.
    EXPECT_NEAR(image->transform()->localEulerAngles().z, 270, 0.01f);
  }
}

TEST_F(CameraModeTest, StreamsRunOnlyWhileThePanelShows) {
  StartCamera();
  EXPECT_TRUE(dc->BackCamAvailable && dc->FrontCamAvailable);
  EXPECT_FALSE(dc->backCam->isPlaying());
  panel->SetActive(true);
  host.Frame();
  EXPECT_TRUE(dc->backCam->isPlaying());
  EXPECT_FALSE(dc->frontCam->isPlaying());
  // The switch takes effect within the call: one stream stops and the other starts with no frame
  // in between.
  dc->PlayBackCam(false);
  EXPECT_TRUE(dc->frontCam->isPlaying());
  EXPECT_FALSE(dc->backCam->isPlaying());
  panel->SetActive(false);
  host.Frame();
  EXPECT_FALSE(dc->frontCam->isPlaying());
  panel->SetActive(true);
  host.Frame();
  EXPECT_TRUE(dc->frontCam->isPlaying()) << "the camera in use comes back";
}

TEST_F(CameraModeTest, ASecondPhotoStopsTheFirst) {
  StartCamera();
  panel->SetActive(true);
  host.Frame();
  dc->CaptureShot();
  host.RunFrames(3);  // the first is on its way (0.1 s before it reaches the slime)
  EXPECT_FALSE(dc->backCam->isPlaying()) << "a photo stops the streams";
  EXPECT_EQ(dc->lastPicture(), nullptr);
  // The first photo stopped the streams, so the rear one has to run again to give the second photo
  // something to take.
  dc->PlayBackCam(true);
  dc->CaptureShot();
  host.RunSeconds(1);
  ASSERT_NE(dc->lastPicture(), nullptr);
  EXPECT_EQ(dc->lastPicture()->width(), 480);  // turned upright
  Material* m = slime->renderer()->sharedMaterials[0].get();
  EXPECT_EQ(m->mainTexture(), dc->lastPicture());
  // The slime shows a middle band of the picture's height: it starts at 0.21 and ends at 0.21 +
  // 0.57 = 0.78, which leaves about as much out above as below.
  EXPECT_EQ(m->mainTextureScale(), Vector2(1, 0.57f));
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0, 0.21f));
  // The slime is asked for before a photo's way is over, so the stopped first one still counts
  // here. The selector closes later on that way and so counts once.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "PRIVATE_camera_slime"), 2);
  EXPECT_EQ(selectorClosed, 1) << "the first never finished";
  EXPECT_TRUE(header->activeSelf());
}

TEST_F(CameraModeTest, APhoneWithOnlyAFrontCameraShowsIt) {
  cameras.rear = false;
  CameraDevices::UseTestCameras(cameras);
  StartCamera();
  panel->SetActive(true);
  host.Frame();
  // Nobody asked for the front camera: showing the panel falls back to it when there is no rear
  // one.
  EXPECT_TRUE(dc->isFrontCameraPlayingNow);
  EXPECT_TRUE(dc->frontCam->isPlaying());
  dc->PlayBackCam(true);  // the switch button has nothing else to show
  EXPECT_TRUE(dc->frontCam->isPlaying());
  EXPECT_EQ(image->sprite->texture, dc->frontCam->texture());
}

TEST_F(CameraModeTest, AbsentOrRefusedCamerasShowTheUnavailableMessage) {
  cameras.rear = cameras.front = false;
  CameraDevices::UseTestCameras(cameras);
  {
    LogCapture log;
    StartCamera();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No cameras detected"));
  }
  EXPECT_TRUE(unavailable->activeSelf());
  EXPECT_FALSE(dc->BackCamAvailable || dc->FrontCamAvailable);
  panel->SetActive(true);
  // A scale the layout does not produce, so finding it unchanged proves that no layout ran.
  image->transform()->localScale = {5, 5, 5};
  host.Frame();
  EXPECT_EQ(image->transform()->localScale.y, 5) << "no layout without a camera";

  cameras = {};
  cameras.refuse = true;
  CameraDevices::UseTestCameras(cameras);
  StartCamera();
  // Unlike an absent camera, a refused one is not known at set-up; the message appears once the
  // panel shows and the camera is wanted.
  EXPECT_FALSE(unavailable->activeSelf());
  panel->SetActive(true);
  host.RunFrames(2);
  EXPECT_TRUE(unavailable->activeSelf());
  dc->CaptureShot();  // nothing to take: no crash, the slime stays
  host.RunSeconds(0.5f);
  EXPECT_EQ(dc->lastPicture(), nullptr);
}

TEST_F(CameraModeTest, PickedPicturesLandOnTheSlimeAndBadOnesChangeNothing) {
  StartCamera();
  Texture2D good(300, 200, TextureFormat::RGBA32, false);
  ASSERT_TRUE(Files::WriteAtomic(Path("good.png"), good.EncodeToPNG()));
  ASSERT_TRUE(Files::WriteAtomic(Path("bad.png"), std::string("<svg>not a png</svg>")));
  // Kept to prove that neither the unreadable file nor the answer without a path touches the
  // material.
  auto before = slime->renderer()->sharedMaterials[0]->mainTexture();
  {
    LogCapture log;
    ImagePicker::QueueTestAnswer(Path("bad.png"));
    dc->PickImage();
    host.RunSeconds(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Couldn't load texture from " + Path("bad.png")));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Permission result: Granted"));
    ImagePicker::QueueTestAnswer(std::nullopt);
    dc->PickImage();
    host.RunSeconds(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Image path: "));
  }
  // A failed pick must stop before it asks for the camera slime, or the player would lose the
  // current slime for no picture.
  EXPECT_TRUE(asked.empty() || asked.back() != "PRIVATE_camera_slime");
  EXPECT_EQ(slime->renderer()->sharedMaterials[0]->mainTexture(), before);
  ImagePicker::QueueTestAnswer(Path("good.png"));
  dc->PickImage();
  host.RunSeconds(0.6f);
  ASSERT_NE(dc->lastPicture(), nullptr);
  // A picked picture is not turned as a photo is: 300 by 200 stays 300 wide, where a quarter turn
  // would make it 200.
  EXPECT_EQ(dc->lastPicture()->width(), 300);
  EXPECT_EQ(slime->renderer()->sharedMaterials[0]->mainTexture(), dc->lastPicture());
}

}  // namespace
}  // namespace gx::test
