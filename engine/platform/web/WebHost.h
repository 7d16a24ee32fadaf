// The browser backend: a WebGL2 context on the page's canvas, the frame loop on the browser's
// animation frames, and touch, mouse, key, resize and visibility turned into InputEvents.
// Events are queued as the browser delivers them and handed over at the start of the next frame,
// as the native loop does when it pumps its window events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace gx {

struct WebHostDesc {
  std::string canvas = "#canvas";  // CSS selector of the canvas
  bool antialias = true;
  std::function<void(const InputEvent&)> onEvent;  // every event, in order, before the frame
  std::function<void(float)> frame;                 // one frame; empty: Engine::Frame
};

class WebHost {
 public:
  // Finger id of the mouse (touch identifiers from the browser are never negative).
  static constexpr int64_t kMouseFinger = -1;

  explicit WebHost(WebHostDesc desc);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // False (and an error line, and the page's message) when the browser has no WebGL2.
  bool ok() const { return context_ > 0; }
  // Hands the loop to the browser; never returns.
  [[noreturn]] void Run();

  // Called by the browser callbacks (public for them only).
  void Queue(const InputEvent& e) { queued_.push_back(e); }
  void StepFrame();
  // CSS pixels of the canvas to framebuffer pixels, origin bottom left.
  void ToFramebuffer(double cssX, double cssY, float& x, float& y) const;
  const std::string& canvas() const { return desc_.canvas; }
  bool mouseDown = false;

 private:
  void FollowSize();
  void RegisterCallbacks();

  WebHostDesc desc_;
  int context_ = 0;
  std::vector<InputEvent> queued_;
  double cssWidth_ = 0, cssHeight_ = 0, ratio_ = 0;
  int width_ = 0, height_ = 0;
  double lastFrameMs_ = 0;
  bool firstFrame_ = true;
};

}  // namespace gx
