// Linux cameras through V4L2: capture devices under /dev/video*, YUYV frames in memory-mapped
// buffers, converted to RGBA. A desktop's webcam looks at the user, so it is listed as front-facing.
#if !defined(__EMSCRIPTEN__) && defined(__linux__)

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/CameraSource.h"

namespace gx {
namespace {

// A signal can interrupt the call before it has done its work, so EINTR is retried; other errors
// return -1 with errno intact for the caller.
int Ioctl(int fd, unsigned long req, void* arg) {
  int r;
  do r = ioctl(fd, req, arg);
  while (r == -1 && errno == EINTR);
  return r;
}

// Asks whether a node can capture video and stream buffers. device_caps describes this node while
// capabilities covers the whole device, so the former is preferred when the driver fills it in;
// one webcam may own several nodes, not all for video. card may be null.
bool IsCapture(const std::string& path, std::string* card) {
  const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);
  if (fd < 0) return false;
  v4l2_capability cap{};
  const bool ok = Ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0 &&
                  ((cap.device_caps ? cap.device_caps : cap.capabilities) & V4L2_CAP_VIDEO_CAPTURE) &&
                  (cap.capabilities & V4L2_CAP_STREAMING);
  if (ok && card) *card = reinterpret_cast<const char*>(cap.card);
  close(fd);
  return ok;
}

uint8_t Clamp8(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// An open fd_ marks a started stream, which owns the descriptor and the mapped buffers until Stop.
class V4l2Stream : public CameraStream {
 public:
  V4l2Stream(std::string path, int w, int h) : path_(std::move(path)), reqW_(w), reqH_(h) {}
  ~V4l2Stream() override { Stop(); }

  bool Start() override {
    if (fd_ >= 0) return true;
    // Non-blocking, so that Poll returns at once when no frame is ready instead of holding up the
    // caller.
    fd_ = open(path_.c_str(), O_RDWR | O_NONBLOCK);
    if (fd_ < 0) return Fail("cannot open (" + std::string(std::strerror(errno)) + ")");
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The size is a wish, capped at 1920 by 1080; the driver may choose another.
    fmt.fmt.pix.width = static_cast<unsigned>(std::min(reqW_, 1920));
    fmt.fmt.pix.height = static_cast<unsigned>(std::min(reqH_, 1080));
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    fmt.fmt.pix.field = V4L2_FIELD_NONE;
    // The driver may accept the call yet put in a different pixel format, so the answer is checked
    // as well as the result.
    if (Ioctl(fd_, VIDIOC_S_FMT, &fmt) != 0 || fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV)
      return Fail("no YUYV format");
    w_ = static_cast<int>(fmt.fmt.pix.width);
    h_ = static_cast<int>(fmt.fmt.pix.height);
    // Rows may be padded, so the driver's stride is used, but never less than two bytes per pixel:
    // 1280 for a width of 640.
    stride_ = std::max<int>(static_cast<int>(fmt.fmt.pix.bytesperline), w_ * 2);
    v4l2_requestbuffers req{};
    req.count = 4;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    // The driver may grant a different number of buffers than the four asked for, and req.count
    // then holds the real one.
    if (Ioctl(fd_, VIDIOC_REQBUFS, &req) != 0 || req.count < 1) return Fail("no capture buffers");
    for (unsigned i = 0; i < req.count; ++i) {
      v4l2_buffer b{};
      b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      b.memory = V4L2_MEMORY_MMAP;
      b.index = i;
      if (Ioctl(fd_, VIDIOC_QUERYBUF, &b) != 0) return Fail("buffer query failed");
      void* p = mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, b.m.offset);
      if (p == MAP_FAILED) return Fail("buffer map failed");
      // Stored before queueing, so that a failure on the next line still gets the buffer unmapped
      // by Stop. Pushing in index order lets Poll look buffers up by b.index.
      buffers_.push_back({p, b.length});
      if (Ioctl(fd_, VIDIOC_QBUF, &b) != 0) return Fail("buffer queue failed");
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Streaming starts once the buffers are queued, so the driver has somewhere to put the first
    // frames.
    if (Ioctl(fd_, VIDIOC_STREAMON, &type) != 0) return Fail("stream did not start (busy?)");
    return true;
  }

  // Undoes Start from any point it reached, which is why Fail and the destructor both use it.
  // Streaming ends before the buffers are unmapped, and the descriptor closes last; a second call
  // does nothing.
  void Stop() override {
    if (fd_ < 0) return;
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    Ioctl(fd_, VIDIOC_STREAMOFF, &type);
    for (auto& b : buffers_) munmap(b.data, b.length);
    buffers_.clear();
    close(fd_);
    fd_ = -1;
  }

  bool Poll(std::vector<Color32>& px, int& w, int& h) override {
    if (fd_ < 0) return false;
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    if (Ioctl(fd_, VIDIOC_DQBUF, &b) != 0) return false;  // EAGAIN: no new frame yet
    bool ok = false;
    // Short frames are skipped, as converting them would show stale data. The last row needs no
    // padding: 640 by 480 with stride 1280 needs 1280 * 479 + 1280 = 614400 bytes.
    if (b.index < buffers_.size() && b.bytesused >= static_cast<unsigned>(stride_ * (h_ - 1) + w_ * 2)) {
      Convert(static_cast<const uint8_t*>(buffers_[b.index].data), px);
      w = w_, h = h_;
      ok = true;
    }
    // Returned only after the conversion, since the driver may then overwrite it, and returned for
    // skipped frames too; otherwise the driver would run out of buffers and frames would stop.
    Ioctl(fd_, VIDIOC_QBUF, &b);
    return ok;
  }

 private:
  struct Mapped {
    void* data;
    size_t length;
  };
  // Returns false so that Start can log, clean up and leave in one statement.
  bool Fail(const std::string& why) {
    Log::Warning("Camera " + path_ + ": " + why);
    Stop();
    return false;
  }
  // YUYV (BT.601), top row first, into RGBA rows bottom to top.
  void Convert(const uint8_t* src, std::vector<Color32>& px) const {
    px.resize(static_cast<size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y) {
      const uint8_t* row = src + static_cast<size_t>(y) * stride_;
      // Flips the picture: with 480 rows, source row 0 lands in output row 479.
      Color32* out = px.data() + static_cast<size_t>(h_ - 1 - y) * w_;
      // Four bytes hold two pixels with their own brightness and a shared u and v; the bound stops
      // before an incomplete pair.
      for (int x = 0; x + 1 < w_; x += 2) {
        const int y0 = row[x * 2] - 16, u = row[x * 2 + 1] - 128, y1 = row[x * 2 + 2] - 16, v = row[x * 2 + 3] - 128;
        for (int k = 0; k < 2; ++k) {
          // Fixed-point arithmetic in 256ths, with 128 added to round. For grey, brightness 16
          // gives 0 and 235 gives (298 * 219 + 128) >> 8 = 255; values beyond that range need
          // Clamp8.
          const int c = 298 * (k ? y1 : y0);
          out[x + k] = {Clamp8((c + 409 * v + 128) >> 8), Clamp8((c - 100 * u - 208 * v + 128) >> 8),
                        Clamp8((c + 516 * u + 128) >> 8), 255};
        }
      }
    }
  }
  std::string path_;
  int reqW_, reqH_;
  int fd_ = -1, w_ = 0, h_ = 0, stride_ = 0;
  std::vector<Mapped> buffers_;
};

}  // namespace

namespace CameraDevices {

// The path doubles as the device name, which PlatformOpen takes back. Directory order is
// unspecified, so the paths are sorted as text, which puts video10 before video2. If /dev cannot
// be opened, the list is empty.
std::vector<CameraDeviceInfo> PlatformDevices() {
  std::vector<CameraDeviceInfo> out;
  std::error_code ec;
  std::vector<std::string> paths;
  for (const auto& e : std::filesystem::directory_iterator("/dev", ec))
    if (e.path().filename().string().rfind("video", 0) == 0) paths.push_back(e.path().string());
  std::sort(paths.begin(), paths.end());
  for (const std::string& p : paths)
    if (IsCapture(p, nullptr)) out.push_back({p, true});
  return out;
}

std::unique_ptr<CameraStream> PlatformOpen(const std::string& name, int w, int h) {
  // The prefix keeps other paths from being opened, and the node is checked again because a camera
  // may have been unplugged since it was listed.
  if (name.rfind("/dev/video", 0) != 0 || !IsCapture(name, nullptr)) return nullptr;
  return std::make_unique<V4l2Stream>(name, w, h);
}

}  // namespace CameraDevices
}  // namespace gx

#elif !defined(__EMSCRIPTEN__)

#include "engine/services/CameraSource.h"

namespace gx::CameraDevices {
// Other native platforms have no camera backend: the list is empty and opening gives null.
std::vector<CameraDeviceInfo> PlatformDevices() { return {}; }
std::unique_ptr<CameraStream> PlatformOpen(const std::string&, int, int) { return nullptr; }
}  // namespace gx::CameraDevices

#endif
