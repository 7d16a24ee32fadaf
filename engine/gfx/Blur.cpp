#include "engine/gfx/Blur.h"

#include <algorithm>
#include <memory>

#include "engine/core/Math.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderSources.h"

namespace gx::UIBlur {
namespace {
bool on = false;
float amount = 0.0f;

struct Passes {
  unsigned generation = 0;
  unsigned copy = 0, blur = 0, vao = 0;
  // The generation is stored before compiling, so a program that fails to compile is not tried
  // again each frame, only after the device is recreated.
  bool Ready() {
    if (generation == Graphics::generation()) return copy && blur;
    generation = Graphics::generation();
    copy = CompileProgram("blur copy", kFullScreenVertex, kCopyFragment);
    blur = CompileProgram("blur", kFullScreenVertex, kBlurFragment);
    glGenVertexArrays(1, &vao);
    return copy && blur;
  }
} passes;

// Draws src into dstFbo with samples set apart by step, in texture coordinates. The caller has the
// vertex array bound, and src must not be the texture behind dstFbo.
void Pass(unsigned program, RenderTexture& src, unsigned dstFbo, int w, int h, Vector2 step) {
  glBindFramebuffer(GL_FRAMEBUFFER, dstFbo);
  glViewport(0, 0, w, h);
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  src.BindId();
  glUniform1i(glGetUniformLocation(program, "uSource"), 0);
  glUniform2f(glGetUniformLocation(program, "uStep"), step.x, step.y);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}
}  // namespace

void SetEnabled(bool enable) { on = enable; }
bool enabled() { return on; }
void SetStrength(float s) { amount = Mathf::Clamp01(s); }
float strength() { return amount; }

void Apply() {
  if (!on || amount <= 0.0f || !Graphics::hasDevice() || !passes.Ready()) return;
  int w = 0, h = 0;
  RenderTexture* was = RenderTexture::active();
  RenderTexture::SetActive(nullptr);
  RenderTexture::BindActive(w, h);
  RenderTexture::SetActive(was);
  unsigned screen = RenderTexture::screenFramebuffer();
  int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
  // A multisampled screen is copied only into a target of its own format: a browser's canvas
  // without alpha is RGB8.
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  GLint alphaBits = 8;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  auto full = RenderTexture::GetTemporary(w, h, 0, 1, alphaBits > 0);
  auto a = RenderTexture::GetTemporary(hw, hh, 0);
  auto b = RenderTexture::GetTemporary(hw, hh, 0);
  // Made before the copies: making a target binds the screen again, which would turn a copy
  // between two targets into one from the multisampled screen.
  full->Create();
  a->Create();
  b->Create();

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // A multisampled screen may only be copied at its own size; the half-size copy comes from that.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, full->framebuffer());
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, full->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, a->framebuffer());
  glBlitFramebuffer(0, 0, w, h, 0, 0, hw, hh, GL_COLOR_BUFFER_BIT, GL_LINEAR);

  glBindVertexArray(passes.vao);
  // Wider taps and more rounds as the strength grows.
  int rounds = 1 + static_cast<int>(amount * 3.0f);
  float spread = 0.5f + amount * 1.5f;
  for (int i = 0; i < rounds; ++i) {
    Pass(passes.blur, *a, b->framebuffer(), hw, hh, {spread / static_cast<float>(hw), 0});
    Pass(passes.blur, *b, a->framebuffer(), hw, hh, {0, spread / static_cast<float>(hh)});
  }
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glViewport(0, 0, w, h);
  glUseProgram(passes.copy);
  glActiveTexture(GL_TEXTURE1);
  a->BindId();
  glActiveTexture(GL_TEXTURE0);
  full->BindId();
  glUniform1i(glGetUniformLocation(passes.copy, "uSource"), 0);
  glUniform1i(glGetUniformLocation(passes.copy, "uBlurred"), 1);
  glUniform1f(glGetUniformLocation(passes.copy, "uMix"), std::min(1.0f, amount * 4.0f));
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);

  RenderTexture::ReleaseTemporary(full);
  RenderTexture::ReleaseTemporary(a);
  RenderTexture::ReleaseTemporary(b);
}

}  // namespace gx::UIBlur
