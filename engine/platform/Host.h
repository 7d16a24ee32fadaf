// What every windowed backend offers the game binary: a drawing surface with a GL ES 3 context
// (WebGL2 on the web), its events turned into InputEvents, and the frame loop. Each build links
// exactly one backend, whose CreateHost answers; the frame itself is always Engine::Frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/InputEvent.h"

namespace gx {

struct HostDesc {
  std::string title = "Gloopix";
  int width = 540;  // window size in points; the framebuffer may be larger on high-DPI screens
  int height = 960;
  bool offscreen = false;  // no window: a GL context on the offscreen driver (native only)
  // Every event, in order, before the frame that sees it (hand them to the input module here).
  std::function<void(const InputEvent&)> onEvent;
};

struct RunDesc {
  int maxFrames = 0;    // 0: until the game quits
  float fixedStep = 0;  // seconds per frame; 0: real time
  // After each frame's drawing, before it is shown; gets the frame's number from 1.
  std::function<void(int frame)> afterFrame;
};

class Host {
 public:
  virtual ~Host() = default;
  // False when the surface or the context could not be made (the reason has been printed).
  virtual bool ok() const = 0;
  // Runs frames until the game quits, the window closes or maxFrames have run.
  virtual void Run(const RunDesc& run) = 0;
};

// The backend of this build.
std::unique_ptr<Host> CreateHost(const HostDesc& desc);

}  // namespace gx
