// The browser backend: a WebGL2 context on the page's canvas, the frame loop on the browser's
// animation frames, and touch, mouse, key, resize and visibility turned into InputEvents.
// Events are queued as the browser delivers them and handed over at the start of the next frame,
// as the native loop does when it pumps its window events.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Host.h"

namespace gx {

class WebHost : public Host {
 public:
  // Finger id of the mouse (touch identifiers from the browser are never negative).
  static constexpr int64_t kMouseFinger = -1;

  // The page's canvas (#canvas); its size follows the page, not desc.width / height.
  explicit WebHost(HostDesc desc);
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // False (and an error line, and the page's message) when the browser has no WebGL2.
  bool ok() const override { return context_ > 0; }
  // Hands the loop to the browser's animation frames and never returns (main ends here, its
  // objects stay alive).
  void Run(const RunDesc& run) override;

  // Called by the browser callbacks (public for them only).
  void Queue(const InputEvent& e);
  void StepFrame();
  // CSS pixels of the canvas to framebuffer pixels, origin bottom left.
  void ToFramebuffer(double cssX, double cssY, float& x, float& y) const;
  const std::string& canvas() const { return canvas_; }
  void MakeCurrent();
  bool mouseDown = false;

 private:
  void FollowSize();
  void RegisterCallbacks();
  // The loop runs on every `interval`-th animation frame.
  void SetInterval(int interval);

  HostDesc desc_;
  RunDesc run_;
  std::string canvas_ = "#canvas";
  int frame_ = 0;
  int swapInterval_ = 1;
  int context_ = 0;
  std::vector<InputEvent> queued_;
  double cssWidth_ = 0, cssHeight_ = 0, ratio_ = 0;
  int width_ = 0, height_ = 0;
  double lastFrameMs_ = 0;
};

}  // namespace gx
