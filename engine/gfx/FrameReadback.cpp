/*
 * Runs a ring of kSlots pixel buffers: Request starts a copy into the slot at next_ and fences it,
 * and Take hands out the oldest pending slot once its fence has signalled, so frames come out in
 * the order they were asked for. Both go through Ready, which builds the GL objects on first use
 * and again after the context was remade; reads pending at that moment are dropped.
 */
#include "engine/gfx/FrameReadback.h"

#include <algorithm>

#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"

namespace gx {

FrameReadback::FrameReadback(int width, int height) : w_(std::max(2, width)), h_(std::max(2, height)) {}

FrameReadback::~FrameReadback() { Release(); }

void FrameReadback::Release() {
  // Objects of a context that was remade are gone with it.
  if (fbo_ && Graphics::hasDevice() && generation_ == Graphics::generation()) {
    for (Slot& s : slots_) {
      if (s.fence) glDeleteSync(static_cast<GLsync>(s.fence));
      if (s.buffer) glDeleteBuffers(1, &s.buffer);
    }
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &fbo_);
  }
  // Cleared even when nothing was deleted, so names from a lost context are not used in the new
  // one.
  for (Slot& s : slots_) s = {};
  fbo_ = colour_ = 0;
  next_ = pending_ = 0;
}

bool FrameReadback::Ready() {
  if (!Graphics::hasDevice()) return false;
  if (fbo_ && generation_ == Graphics::generation()) return true;
  Release();
  generation_ = Graphics::generation();
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w_, h_);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  const bool complete = status == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, RenderTexture::screenFramebuffer());
  for (Slot& s : slots_) {
    glGenBuffers(1, &s.buffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, s.buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(w_) * h_ * 4, nullptr, GL_STREAM_READ);
  }
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  if (!complete) {
    Log::Warning("The clip's frame target is not usable (framebuffer status " + std::to_string(status) + ")");
    // Zeroes fbo_, so the next call builds again instead of taking the incomplete target for
    // ready.
    Release();
  }
  return complete;
}

bool FrameReadback::Request(int64_t stamp) {
  if (pending_ == kSlots || !Ready()) return false;
  // Picked after Ready, which may have reset next_ to 0; with pending_ below kSlots this slot
  // holds no unread frame.
  Slot& s = slots_[next_];
  GLint drawWas = 0, readWas = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawWas);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readWas);
  // The window, scaled on the GPU: only the small frame crosses to the CPU.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // The scissor rectangle also clips blits and would leave part of the frame uncopied.
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, std::max(1, Display::nativeWidth()), std::max(1, Display::nativeHeight()), 0, 0, w_, h_,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, s.buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // With a pack buffer bound, the null pointer means offset 0 in it, so the call queues a copy
  // instead of waiting for the pixels.
  glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  s.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();  // the fence reaches the GPU even where no swap follows
  s.stamp = stamp;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readWas));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawWas));
  if (scissor) glEnable(GL_SCISSOR_TEST);
  next_ = (next_ + 1) % kSlots;
  ++pending_;
  return true;
}

bool FrameReadback::Take(std::vector<uint8_t>& rgba, int64_t& stamp) {
  if (!pending_ || !Ready()) return false;
  // With next_ = 1 and pending_ = 2 this is (1 - 2 + 3) % 3 = slot 2; adding kSlots keeps the
  // index from going negative.
  Slot& s = slots_[(next_ - pending_ + kSlots) % kSlots];
  // A timeout of 0 only asks; an unfinished read keeps its slot for a later call.
  const GLenum state = glClientWaitSync(static_cast<GLsync>(s.fence), 0, 0);
  if (state != GL_ALREADY_SIGNALED && state != GL_CONDITION_SATISFIED) return false;
  glDeleteSync(static_cast<GLsync>(s.fence));
  s.fence = nullptr;
  // The slot is given back even if mapping fails below: that frame is lost, and rgba stays as it
  // was.
  --pending_;
  const size_t bytes = static_cast<size_t>(w_) * h_ * 4;
  glBindBuffer(GL_PIXEL_PACK_BUFFER, s.buffer);
  const void* p = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
  const bool ok = p != nullptr;
  if (ok) {
    const auto* bytesAt = static_cast<const uint8_t*>(p);
    rgba.assign(bytesAt, bytesAt + bytes);  // one copy, no zeroing first
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
  }
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  stamp = s.stamp;
  return ok;
}

}  // namespace gx
