// Off-screen render targets with an optional depth buffer, the active target that cameras without
// a target and ReadPixels use, and a pool of temporary targets.
#pragma once

#include <memory>

#include "engine/gfx/Texture.h"

namespace gx {

class RenderTexture : public Texture {
 public:
  // depth: 0 (none), 16 or 24 bits. antiAliasing: samples per pixel (1: none); a multisampled
  // target is drawn into its own buffers and resolved into the texture after each camera render.
  // alpha false: colour only (RGB8), to match a screen without alpha, which a multisampled screen
  // may only be copied into.
  RenderTexture(int width, int height, int depth = 24, int antiAliasing = 1, bool alpha = true);
  ~RenderTexture() override;

  int depth() const { return depth_; }
  int antiAliasing() const { return antiAliasing_; }
  bool alpha() const { return alpha_; }
  // Makes the GL objects now (they are also made on first use). False on the null device.
  bool Create();
  unsigned BindId() override;
  unsigned framebuffer();      // Renderer use: the framebuffer to draw into
  unsigned readFramebuffer();  // the one holding the texture (the same without anti-aliasing)
  // Copies the multisampled buffers into the texture; nothing to do without anti-aliasing.
  void ResolveAntiAliasing();

  // The active target (null: the screen). A destroyed target stops being active.
  static RenderTexture* active();
  static void SetActive(RenderTexture* rt);
  // Binds the active target's framebuffer with its full viewport; returns its size.
  static void BindActive(int& width, int& height);

  // Pooled targets for one-off renders; give them back with ReleaseTemporary.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0, int antiAliasing = 1,
                                                     bool alpha = true);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);

  // The framebuffer that stands for the screen this frame (the window's, or the lower-resolution
  // frame target) and its size. Set by the renderer.
  static void SetScreenFramebuffer(unsigned fbo, int width, int height);
  static unsigned screenFramebuffer();

 private:
  int depth_;
  int antiAliasing_;
  bool alpha_;
  unsigned fbo_ = 0, depthRb_ = 0;
  unsigned msaaFbo_ = 0, msaaColorRb_ = 0;  // only with anti-aliasing
  void CreateMultisampled(int samples);
};

}  // namespace gx
