// The browser's cameras: getUserMedia with the rear ("environment") or front ("user") facing mode,
// the stream played in a hidden video element and copied out through a canvas every frame. The
// browser lists no devices before permission, so a rear and a front device are offered whenever
// getUserMedia exists; a phone with one camera answers both with it.
#include <emscripten.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/services/CameraSource.h"

// clang-format off
// clang-format off
EM_JS(int, gloopix_cam_supported, (), {
  return (navigator.mediaDevices && navigator.mediaDevices.getUserMedia) ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(int, gloopix_cam_open, (int front, int w, int h), {
  Module.gloopixCams = Module.gloopixCams || [];
  var cam = { state: 0, video: document.createElement('video'), canvas: document.createElement('canvas') };
  cam.video.setAttribute('playsinline', "");
  cam.video.muted = true;
  cam.ctx = cam.canvas.getContext('2d', { willReadFrequently: true });
  var id = Module.gloopixCams.length;
  Module.gloopixCams.push(cam);
  var constraints = { audio: false, video: { facingMode: { ideal: front ? 'user' : 'environment' },
                                             width: { ideal: w }, height: { ideal: h } } };
  navigator.mediaDevices.getUserMedia(constraints).then(function(stream) {
    if (cam.state === 3) { stream.getTracks().forEach(function(t) { t.stop(); }); return; }
    cam.stream = stream;
    cam.video.srcObject = stream;
    return cam.video.play().then(function() { cam.state = 1; });
  }).catch(function(e) {
    console.warn('Camera refused: ' + e);
    cam.state = 2;
  });
  return id;
});
// clang-format on

// clang-format off
EM_JS(int, gloopix_cam_state, (int id), {
  var cam = Module.gloopixCams && Module.gloopixCams[id];
  return cam ? cam.state : 2;
});
// clang-format on

// clang-format off
EM_JS(void, gloopix_cam_stop, (int id), {
  var cam = Module.gloopixCams && Module.gloopixCams[id];
  if (!cam) return;
  if (cam.stream) cam.stream.getTracks().forEach(function(t) { t.stop(); });
  cam.stream = null;
  cam.state = 3;
});
// clang-format on

// Size of the newest frame (0 when there is none yet).
// clang-format off
EM_JS(int, gloopix_cam_frame_size, (int id, int* w, int* h), {
  var cam = Module.gloopixCams && Module.gloopixCams[id];
  if (!cam || cam.state !== 1 || cam.video.readyState < 2 || !cam.video.videoWidth) return 0;
  HEAP32[w >> 2] = cam.video.videoWidth;
  HEAP32[h >> 2] = cam.video.videoHeight;
  return 1;
});
// clang-format on

// RGBA, top row first.
// clang-format off
EM_JS(void, gloopix_cam_read, (int id, uint8_t* out, int w, int h), {
  var cam = Module.gloopixCams[id];
  if (cam.canvas.width !== w || cam.canvas.height !== h) { cam.canvas.width = w; cam.canvas.height = h; }
  cam.ctx.drawImage(cam.video, 0, 0, w, h);
  HEAPU8.set(cam.ctx.getImageData(0, 0, w, h).data, out);
});
// clang-format on
// clang-format on

namespace gx {
namespace {

class WebStream : public CameraStream {
 public:
  WebStream(bool front, int w, int h) : front_(front), w_(w), h_(h) {}
  ~WebStream() override { Stop(); }
  bool Start() override {
    if (id_ < 0) id_ = gloopix_cam_open(front_ ? 1 : 0, w_, h_);
    return true;
  }
  void Stop() override {
    if (id_ >= 0) gloopix_cam_stop(id_);
    id_ = -1;
  }
  bool Poll(std::vector<Color32>& px, int& w, int& h) override {
    if (id_ < 0) return false;
    int fw = 0, fh = 0;
    if (!gloopix_cam_frame_size(id_, &fw, &fh) || fw <= 0 || fh <= 0 || fw > 8192 || fh > 8192) return false;
    top_.resize(static_cast<size_t>(fw) * fh);
    gloopix_cam_read(id_, reinterpret_cast<uint8_t*>(top_.data()), fw, fh);
    px.resize(top_.size());
    for (int y = 0; y < fh; ++y)
      std::memcpy(px.data() + static_cast<size_t>(fh - 1 - y) * fw, top_.data() + static_cast<size_t>(y) * fw,
                  static_cast<size_t>(fw) * sizeof(Color32));
    w = fw, h = fh;
    return true;
  }
  bool failed() const override { return id_ >= 0 && gloopix_cam_state(id_) == 2; }

 private:
  bool front_;
  int w_, h_, id_ = -1;
  std::vector<Color32> top_;
};

}  // namespace

namespace CameraDevices {
std::vector<CameraDeviceInfo> PlatformDevices() {
  if (!gloopix_cam_supported()) return {};
  return {{"Rear camera", false}, {"Front camera", true}};
}
std::unique_ptr<CameraStream> PlatformOpen(const std::string& name, int w, int h) {
  if (name != "Rear camera" && name != "Front camera") return nullptr;
  return std::make_unique<WebStream>(name == "Front camera", w, h);
}
}  // namespace CameraDevices
}  // namespace gx
