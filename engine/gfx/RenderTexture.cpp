/*
 * Holds the GL side of drawing into a texture: a colour texture with a framebuffer around it, plus
 * multisampled buffers when anti-aliasing is asked for. The constructor just stores settings; the
 * methods that hand out GL names go through Create, which makes the objects on first use. With
 * anti-aliasing, drawing goes to one framebuffer and ResolveAntiAliasing copies the picture into
 * the texture's own, so it has to run before the texture shows the new picture. The active target
 * and the screen's framebuffer and size are state shared by all targets, which BindActive turns
 * into GL bindings.
 */
#include "engine/gfx/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"

namespace gx {
namespace {
// Not owned: a plain pointer that the destructor clears if it still points at the dying target.
RenderTexture* activeTarget = nullptr;
unsigned screenFbo = 0;
int screenW = 0, screenH = 0;

// An idle entry keeps its target and GL objects alive, so a later request with the same settings
// needs no new ones.
struct PoolEntry {
  std::shared_ptr<RenderTexture> rt;
  bool inUse = false;
};
std::vector<PoolEntry>& Pool() {
  static std::vector<PoolEntry> pool;
  return pool;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, int antiAliasing, bool alpha)
    : depth_(depth), antiAliasing_(std::max(1, antiAliasing)), alpha_(alpha) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  filterMode = FilterMode::Bilinear;
  wrapMode = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
  // Done even without a device, since BindActive would otherwise follow a dangling pointer.
  if (activeTarget == this) activeTarget = nullptr;
  // The framebuffers and renderbuffers are made together with the texture, so the validity of its
  // id stands for theirs.
  if (IdValid() && Graphics::hasDevice()) {
    glDeleteFramebuffers(1, &fbo_);
    if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (msaaColorRb_) glDeleteRenderbuffers(1, &msaaColorRb_);
  }
  ReleaseId();
}

bool RenderTexture::Create() {
  if (!Graphics::hasDevice()) return false;
  if (IdValid()) return true;
  glGenTextures(1, &id_);
  idGeneration_ = Graphics::generation();
  samplerSet_ = false;
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, alpha_ ? GL_RGBA8 : GL_RGB8, width_, height_, 0, alpha_ ? GL_RGBA : GL_RGB,
               GL_UNSIGNED_BYTE, nullptr);
  ApplySampler(false);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  // When Create runs again these may still hold names from the earlier round; zero marks the
  // optional buffers as absent until a branch below makes them.
  depthRb_ = 0;
  msaaFbo_ = msaaColorRb_ = 0;
  // The request is capped at the driver's limit: 8 samples with a limit of 4 gives 4, and a limit
  // of 1 takes the plain path. antiAliasing_ keeps the requested number, which GetTemporary
  // matches on.
  int maxSamples = 1;
  if (antiAliasing_ > 1) glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  const int samples = std::min(antiAliasing_, maxSamples);
  if (samples > 1) {
    CreateMultisampled(samples);
  } else if (depth_ > 0) {
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, depth_ > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("Render target " + std::to_string(width_) + "x" + std::to_string(height_) + " is incomplete");
  // Creation leaves the screen bound, so a caller must bind its target after asking for the name.
  glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
  return true;
}

// Colour and depth buffers with `samples` per pixel in a framebuffer of their own; the texture's
// framebuffer (bound on entry, and again on return) only receives the resolved picture.
void RenderTexture::CreateMultisampled(int samples) {
  glGenFramebuffers(1, &msaaFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
  glGenRenderbuffers(1, &msaaColorRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaColorRb_);
  // The same colour format as the texture, because a resolving blit may demand matching formats,
  // as OpenGL ES does.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, alpha_ ? GL_RGBA8 : GL_RGB8, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColorRb_);
  if (depth_ > 0) {
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples,
                                     depth_ > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("Multisampled render target " + std::to_string(width_) + "x" + std::to_string(height_) +
               " is incomplete");
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void RenderTexture::ResolveAntiAliasing() {
  if (!Create() || !msaaFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // Source and destination rectangles must have the same size here, as GL does not scale while
  // resolving samples.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
}

unsigned RenderTexture::BindId() {
  if (!Create()) return 0;
  glBindTexture(GL_TEXTURE_2D, id_);
  ApplySampler(false);
  return id_;
}

unsigned RenderTexture::framebuffer() {
  if (!Create()) return 0;
  return msaaFbo_ ? msaaFbo_ : fbo_;
}

unsigned RenderTexture::readFramebuffer() { return Create() ? fbo_ : 0; }

RenderTexture* RenderTexture::active() { return activeTarget; }
void RenderTexture::SetActive(RenderTexture* rt) { activeTarget = rt; }

// Drawing and reading are bound apart: with anti-aliasing, draws go to the multisampled
// framebuffer while pixel reads need the resolved one. Without a device the size is still
// reported.
void RenderTexture::BindActive(int& width, int& height) {
  if (activeTarget) {
    width = activeTarget->width();
    height = activeTarget->height();
    if (Graphics::hasDevice()) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, activeTarget->framebuffer());
      glBindFramebuffer(GL_READ_FRAMEBUFFER, activeTarget->readFramebuffer());
    }
  } else {
    width = screenW;
    height = screenH;
    if (Graphics::hasDevice()) glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
  }
  if (Graphics::hasDevice()) glViewport(0, 0, width, height);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, int antiAliasing,
                                                           bool alpha) {
  antiAliasing = std::max(1, antiAliasing);
  // A reused target keeps whatever its last user drew, so the caller has to clear or overwrite it.
  for (auto& e : Pool())
    if (!e.inUse && e.rt->width() == width && e.rt->height() == height && e.rt->depth() == depth &&
        e.rt->antiAliasing() == antiAliasing && e.rt->alpha() == alpha) {
      e.inUse = true;
      return e.rt;
    }
  auto rt = std::make_shared<RenderTexture>(width, height, depth, antiAliasing, alpha);
  rt->name = "temporary";
  Pool().push_back({rt, true});
  return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
  auto& pool = Pool();
  for (auto& e : pool)
    if (e.rt == rt) e.inUse = false;
  // Keep a few idle targets for the next one-off render; drop the rest.
  size_t idle = 0;
  for (auto it = pool.begin(); it != pool.end();) {
    // The && stops early for entries in use, so they are neither counted nor dropped. With six
    // idle entries the first four in pool order stay and the other two go; a dropped target lives
    // on while someone else still holds it.
    if (!it->inUse && ++idle > 4)
      it = pool.erase(it);
    else
      ++it;
  }
}

void RenderTexture::SetScreenFramebuffer(unsigned fbo, int width, int height) {
  screenFbo = fbo;
  screenW = width;
  screenH = height;
}

unsigned RenderTexture::screenFramebuffer() { return screenFbo; }

}  // namespace gx
