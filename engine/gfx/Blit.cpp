/*
 * Draws the source over the whole target as a single triangle of three vertices, with no vertex
 * buffers. The program and vertex array are built on first use and again whenever
 * Graphics::generation() has moved on, since their ids die with the context.
 */
#include "engine/gfx/Blit.h"

#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderSources.h"

namespace gx::Graphics {

void Blit(Texture& source, RenderTexture* dest) {
  if (!hasDevice()) return;
  static unsigned generation = 0, program = 0, vao = 0;
  if (generation != Graphics::generation()) {
    generation = Graphics::generation();
    program = CompileProgram("blit", kFullScreenVertex, kCopyFragment);
    glGenVertexArrays(1, &vao);
  }
  if (!program) return;
  // BindActive binds whichever target is active, so dest is active only for that call and the
  // caller's choice is put back.
  RenderTexture* was = RenderTexture::active();
  RenderTexture::SetActive(dest);
  int w = 0, h = 0;
  RenderTexture::BindActive(w, h);
  RenderTexture::SetActive(was);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  source.BindId();
  glUniform1i(glGetUniformLocation(program, "uSource"), 0);
  // There is no second picture here, so both samplers read unit 0.
  glUniform1i(glGetUniformLocation(program, "uBlurred"), 0);
  glUniform1f(glGetUniformLocation(program, "uMix"), 0.0f);
  glBindVertexArray(vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, RenderTexture::screenFramebuffer());
}

}  // namespace gx::Graphics
