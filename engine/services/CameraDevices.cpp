/*
 * Answers camera listing and opening either from the platform's backend or from scripted test
 * devices. A stored test description is the switch: while it is set, both calls use it, and
 * otherwise they are passed on. A test stream copies the description when opened, so later changes
 * leave it untouched, and it gives frames between Start and Stop.
 */
#include "engine/services/CameraSource.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/services/PictureFile.h"

namespace gx {
namespace {

std::optional<TestCameraDesc>& Test() {
  static std::optional<TestCameraDesc> t;
  return t;
}

// A picture that moves: diagonal colour bands drifting with time and a white disc circling, so
// rotations, mirroring and frame updates are visible.
class TestStream : public CameraStream {
 public:
  TestStream(TestCameraDesc d, bool front) : d_(std::move(d)), front_(front) {}
  bool Start() override {
    if (d_.refuse) {
      Log::Warning("Camera refused (test source)");
      return false;
    }
    // The picture is read on the first successful load and kept across Stop. A failed load still
    // starts the stream with the pattern, and the next Start tries again.
    if (!d_.picture.empty() && !still_) {
      std::string why;
      still_ = PictureFile::Load(d_.picture, &why);
      if (!still_) Log::Warning("Test camera picture " + d_.picture + " not usable: " + why + "; showing the pattern");
    }
    playing_ = true;
    return true;
  }
  void Stop() override { playing_ = false; }
  bool Poll(std::vector<Color32>& px, int& w, int& h) override {
    if (!playing_) return false;
    if (still_) {
      // A picture sets its own frame size; the description's width and height apply to the
      // pattern.
      w = still_->width(), h = still_->height();
      px = still_->GetPixels32();
      return true;
    }
    w = d_.width, h = d_.height;
    px.resize(static_cast<size_t>(w) * h);
    const float t = Time::time();
    const float cx = static_cast<float>(w) * (0.5f + 0.3f * std::cos(t)),
                cy = static_cast<float>(h) * (0.5f + 0.3f * std::sin(t));
    // The disc's radius is a sixth of the height. At 640x480 that is 80 pixels, circling up to 192
    // across and 144 up or down from the centre, so it stays inside the frame.
    const float r2 = static_cast<float>(h * h) / 36.0f;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Bands are 40 steps of x + y wide and drift 60 steps a second. Pixel (100, 60) has 160 /
        // 40 = 4, band 0, at time 0, and 220 / 40 = 5, band 1, a second later.
        const int band = ((x + y + static_cast<int>(t * 60)) / 40) % 4;
        static const Color32 kBands[2][4] = {
            {{255, 120, 40, 255}, {250, 200, 60, 255}, {60, 170, 240, 255}, {120, 220, 120, 255}},
            {{230, 80, 170, 255}, {140, 90, 230, 255}, {60, 200, 200, 255}, {250, 160, 200, 255}}};
        Color32 c = kBands[front_ ? 1 : 0][band];
        const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
        if (dx * dx + dy * dy < r2) c = {255, 255, 255, 255};
        px[static_cast<size_t>(y) * w + x] = c;
      }
    // The bottom-left corner is marked, so a turned picture shows where it went.
    for (int y = 0; y < h / 10; ++y)
      for (int x = 0; x < h / 10; ++x) px[static_cast<size_t>(y) * w + x] = {20, 20, 20, 255};
    return true;
  }
  bool mirrored() const override { return d_.mirrored; }
  int rotation() const override { return d_.rotation; }

 private:
  TestCameraDesc d_;
  bool front_;
  bool playing_ = false;
  std::shared_ptr<Texture2D> still_;
};

}  // namespace

namespace CameraDevices {

std::vector<CameraDeviceInfo> devices() {
  if (!Test()) return PlatformDevices();
  std::vector<CameraDeviceInfo> out;
  if (Test()->rear) out.push_back({"Test rear camera", false});
  if (Test()->front) out.push_back({"Test front camera", true});
  return out;
}

std::unique_ptr<CameraStream> Open(const std::string& name, int w, int h) {
  if (!Test()) return PlatformOpen(name, w, h);
  // Searching the current list means a device switched off in the description can't be opened. The
  // requested size isn't used for test devices.
  for (const CameraDeviceInfo& d : devices())
    if (d.name == name) return std::make_unique<TestStream>(*Test(), d.isFrontFacing);
  return nullptr;
}

void UseTestCameras(const TestCameraDesc& desc) { Test() = desc; }
void UseRealCameras() { Test().reset(); }
bool usingTestCameras() { return Test().has_value(); }

}  // namespace CameraDevices
}  // namespace gx
