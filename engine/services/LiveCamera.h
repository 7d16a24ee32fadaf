// A live camera picture: a device's stream opened by name, drawn into a texture every frame while
// it plays. Size, mirroring and rotation are the stream's; before its first frame the size is the
// requested one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx {
class CameraStream;
class Texture2D;

class LiveCamera {
 public:
  LiveCamera(std::string deviceName, int requestedWidth, int requestedHeight);
  ~LiveCamera();
  LiveCamera(const LiveCamera&) = delete;
  LiveCamera& operator=(const LiveCamera&) = delete;

  // Starting a refused or missing device logs once and leaves it stopped.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool failed() const;
  const std::string& deviceName() const { return name_; }

  int width() const { return width_; }
  int height() const { return height_; }
  bool videoVerticallyMirrored() const;
  int videoRotationAngle() const;
  // The latest frame, rows bottom to top.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // The texture the frames are drawn into.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  // Takes the stream's newest frame (the frame hook calls this for every playing camera).
  void Update();
  static void UpdateAll();

 private:
  std::string name_;
  std::unique_ptr<CameraStream> stream_;
  std::shared_ptr<Texture2D> texture_;
  std::vector<Color32> pixels_;
  int width_, height_;
  bool playing_ = false, failed_ = false;
};

}  // namespace gx
