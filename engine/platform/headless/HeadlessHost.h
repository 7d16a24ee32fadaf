// Runs the game frame by frame with a fixed time step: no window, no GL, no sound.
// Unit and scenario tests drive scenes with it.
#pragma once

#include <string>

namespace gx {

struct HeadlessDesc {
  float step = 1.0f / 60.0f;  // seconds per frame
  int width = 540;
  int height = 960;
};

class HeadlessHost {
 public:
  explicit HeadlessHost(HeadlessDesc desc = {});
  ~HeadlessHost();
  void Frame();
  void RunFrames(int n);
  void RunSeconds(float seconds);  // whole frames until at least that much game time has passed
  float step() const { return desc_.step; }

 private:
  HeadlessDesc desc_;
};

}  // namespace gx
