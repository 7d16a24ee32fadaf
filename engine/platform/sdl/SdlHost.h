// The native backend: an SDL2 window (portrait, resizable, high-DPI aware) with a GL ES 3 context
// through EGL, or with `offscreen` SDL's offscreen driver (Mesa's software rasteriser, no display).
#pragma once

#include "engine/platform/Host.h"

struct SDL_Window;

namespace gx {

class SdlHost : public Host {
 public:
  // Finger id of the mouse (touch ids from SDL are never negative).
  static constexpr int64_t kMouseFinger = -1;

  explicit SdlHost(HostDesc desc);
  ~SdlHost() override;
  bool ok() const override { return context_ != nullptr; }
  void Run(const RunDesc& run) override;

 private:
  bool Pump();  // false once the window closes
  void Emit(const InputEvent& e);
  void ToFramebuffer(float wx, float wy, float& x, float& y) const;
  void FollowSize();

  HostDesc desc_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdlUp_ = false;
  bool mouseDown_ = false;
  int drawW_ = 0, drawH_ = 0;
  int swapInterval_ = 1;
  int refreshRate_ = 60;  // the display's, in frames per second
};

}  // namespace gx
