// What a camera backend offers: the devices it sees and streams opened by device name. Backends:
// the browser's getUserMedia, Linux V4L2, and a test source (a moving pattern or a picture file)
// that tests and scripts select in place of the real ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

struct CameraDeviceInfo {
  std::string name;
  bool isFrontFacing = false;
};

class CameraStream {
 public:
  virtual ~CameraStream() = default;
  // False when the camera is refused, busy or gone (the reason is logged once).
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  // A new frame since the last call, rows bottom to top; false when there is none.
  virtual bool Poll(std::vector<Color32>& pixels, int& width, int& height) = 0;
  virtual bool mirrored() const { return false; }
  virtual int rotation() const { return 0; }  // degrees the picture must turn to stand upright
  // Refused or lost after starting (browsers answer later).
  virtual bool failed() const { return false; }
};

struct TestCameraDesc {
  bool rear = true, front = true;  // which devices exist
  std::string picture;             // a picture file shown still; empty: a moving pattern
  int width = 640, height = 480;   // of the pattern
  bool refuse = false;             // the devices are listed but will not start
  bool mirrored = false;
  int rotation = 0;
};

namespace CameraDevices {
std::vector<CameraDeviceInfo> devices();
// Null when no such device.
std::unique_ptr<CameraStream> Open(const std::string& name, int requestedWidth, int requestedHeight);
// Stand-in devices for tests and scripts; UseRealCameras goes back to the platform's.
void UseTestCameras(const TestCameraDesc& desc);
void UseRealCameras();
bool usingTestCameras();

// The platform's own backend (one per build).
std::vector<CameraDeviceInfo> PlatformDevices();
std::unique_ptr<CameraStream> PlatformOpen(const std::string& name, int requestedWidth, int requestedHeight);
}  // namespace CameraDevices

}  // namespace gx
