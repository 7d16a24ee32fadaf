// Reading the window's frame back without stalling the frame: the frame is scaled on the GPU into a
// small target, copied into one of a few pixel pack buffers, and its pixels taken a frame or two
// later, once the GPU has finished (a fence says so); nothing waits for it. Native builds only
// (WebGL2 cannot map a buffer).
#pragma once

#include <cstdint>
#include <vector>

namespace gx {

class FrameReadback {
 public:
  static constexpr int kSlots = 3;
  // Frames come out `width` × `height` (RGBA, rows bottom up), whatever the window's size.
  FrameReadback(int width, int height);
  ~FrameReadback();
  FrameReadback(const FrameReadback&) = delete;
  FrameReadback& operator=(const FrameReadback&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  // Starts reading the window as it is now, tagged with `stamp`; false (nothing read) while every
  // slot still waits for the GPU, or without a device.
  bool Request(int64_t stamp);
  // The oldest read the GPU has finished, into `rgba`; false when none is ready yet.
  bool Take(std::vector<uint8_t>& rgba, int64_t& stamp);
  // Reads still under way.
  int pending() const { return pending_; }

 private:
  struct Slot {
    unsigned buffer = 0;
    void* fence = nullptr;
    int64_t stamp = 0;
  };
  bool Ready();
  void Release();
  int w_, h_;
  unsigned generation_ = 0, fbo_ = 0, colour_ = 0;
  Slot slots_[kSlots];
  int next_ = 0, pending_ = 0;  // the slot the next read goes to; reads under way before it
};

}  // namespace gx
