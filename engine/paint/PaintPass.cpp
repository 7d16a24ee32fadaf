/*
 * Stamps brush dabs into a render target and fades or resets that target, all with OpenGL draws.
 * DrawDabs rasterises the mesh at its texture coordinates, so each texel compares its own world
 * position with up to 16 dabs per draw; Fade covers the whole target with one triangle, and Fill
 * copies a texture over it. The shader programs live in one static record that Get rebuilds when
 * the graphics generation changes. DrawDabs and Fade bracket their work with BindTarget and
 * Unbind, and an exit after the first must still go through the second.
 */
#include "engine/paint/PaintPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gfx/Blit.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Redraw.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderSources.h"
#include "engine/gfx/Texture.h"

namespace gx {
namespace {

// The mesh unwrapped onto its texture: each fragment knows the world point it paints.
const char* const kDabVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform vec4 uST;
out vec3 vWorld;
void main() {
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vec2 uv = aUV * uST.xy + uST.zw;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Dabs composited in order into one premultiplied colour, blended over the target once.
const char* const kDabFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
uniform int uCount;
uniform vec4 uCenter[16];  // xyz centre, w radius
uniform vec4 uAxisU[16];   // decal right / radius, w opacity
uniform vec4 uAxisV[16];   // decal up / radius
uniform vec4 uColor[16];
uniform sampler2D uDecal;
uniform float uRound;      // 1: no decal, a soft round dab
out vec4 fragColor;
void main() {
  vec3 rgb = vec3(0.0);
  float a = 0.0;
  for (int i = 0; i < 16; ++i) {
    if (i >= uCount) break;
    vec3 d = vWorld - uCenter[i].xyz;
    float r = uCenter[i].w;
    float dist = dot(d, d) / (r * r);
    if (dist > 1.0) continue;
    vec2 p = vec2(dot(d, uAxisU[i].xyz), dot(d, uAxisV[i].xyz));
    vec4 decal = texture(uDecal, p * 0.5 + 0.5);
    float cover = mix(decal.a, 1.0 - smoothstep(0.55, 1.0, sqrt(dist)), uRound);
    float k = clamp(cover * uAxisU[i].w * uColor[i].a, 0.0, 1.0);
    vec3 c = uColor[i].rgb * mix(decal.rgb, vec3(1.0), uRound);
    rgb = rgb * (1.0 - k) + c * k;
    a = a * (1.0 - k) + k;
  }
  fragColor = vec4(rgb, a);
}
)";

// The amount leaves as alpha for the blend stage to mix by. The alpha of uColor is not read, so it
// has no effect on a fade.
const char* const kFadeFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
uniform sampler2D uSource;
uniform vec4 uColor;
uniform float uAmount;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uSource, vUV).rgb * uColor.rgb, uAmount);
}
)";

struct Programs {
  unsigned generation = 0;
  unsigned dab = 0, fade = 0, vao = 0;
};

// Compiles when the stored generation differs from the current one, since GL names belong to the
// generation they were made in. The generation is stored before compiling, so a program that comes
// back 0 stays 0, and its pass is skipped until the next change instead of compiling again at
// every call.
Programs& Get() {
  static Programs p;
  if (p.generation != Graphics::generation()) {
    p.generation = Graphics::generation();
    p.dab = CompileProgram("paint-dabs", kDabVertex, kDabFragment);
    p.fade = CompileProgram("paint-fade", kFullScreenVertex, kFadeFragment);
    glGenVertexArrays(1, &p.vao);
  }
  return p;
}

// Binds the target's framebuffer for drawing; the previous active target is kept.
void BindTarget(RenderTexture& target) {
  // BindActive works on the active target, so this one is made active just long enough to be
  // bound.
  RenderTexture* was = RenderTexture::active();
  RenderTexture::SetActive(&target);
  int w = 0, h = 0;
  RenderTexture::BindActive(w, h);
  RenderTexture::SetActive(was);
  // The unwrapped triangles all lie at one depth and may be mirrored in the layout, so depth
  // testing or culling could drop some of them.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
}

void Unbind() {
  glDisable(GL_BLEND);
  // With the mask left off, later depth writes and depth clears would do nothing.
  glDepthMask(GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, RenderTexture::screenFramebuffer());
  // A painted target changes no value the frame's signature holds: the frame is drawn anyway.
  Redraw::Request();
}

// The decal's right and up on the dab's plane; the up hint is kept as far as the plane allows.
void Axes(const Dab& d, Vector3& u, Vector3& v) {
  Vector3 n = d.normal.normalized();
  // A normal too short to normalise is taken as facing -z.
  if (n.magnitude() < 0.5f) n = {0, 0, -1};
  // Removes the part of up that points along the normal: n (0,0,-1) and up (0,1,1) give v (0,1,0).
  v = d.up - n * Vector3::Dot(d.up, n);
  // An up hint parallel to the normal leaves nothing, so any direction in the plane will do. The x
  // axis fails in turn when the normal lies along it, and then y cannot.
  if (v.magnitude() < 1e-4f) v = Vector3::Cross(n, {1, 0, 0});
  if (v.magnitude() < 1e-4f) v = Vector3::Cross(n, {0, 1, 0});
  v = v.normalized();
  // Already of unit length, as n and v are perpendicular unit vectors.
  u = Vector3::Cross(n, v);
}

}  // namespace

void PaintPass::DrawDabs(RenderTexture& target, Mesh& mesh, const Matrix4x4& model, Vector4 uvTransform, Texture* decal,
                         std::span<const Dab> dabs) {
  if (!Graphics::hasDevice() || dabs.empty()) return;
  Programs& p = Get();
  if (!p.dab || !target.Create()) return;
  BindTarget(target);
  // Premultiplied over: the pass's colour already carries its coverage.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(p.dab);
  glUniformMatrix4fv(glGetUniformLocation(p.dab, "uModel"), 1, GL_FALSE, model.data());
  glUniform4f(glGetUniformLocation(p.dab, "uST"), uvTransform.x, uvTransform.y, uvTransform.z, uvTransform.w);
  glActiveTexture(GL_TEXTURE0);
  // The shader samples uDecal for round dabs too and then mixes the result away, so a texture is
  // bound in either case.
  if (decal)
    decal->BindId();
  else
    WhiteTexture()->BindId();
  glUniform1i(glGetUniformLocation(p.dab, "uDecal"), 0);
  glUniform1f(glGetUniformLocation(p.dab, "uRound"), decal ? 0.0f : 1.0f);
  const int lCount = glGetUniformLocation(p.dab, "uCount");
  const int lCenter = glGetUniformLocation(p.dab, "uCenter");
  const int lU = glGetUniformLocation(p.dab, "uAxisU");
  const int lV = glGetUniformLocation(p.dab, "uAxisV");
  const int lColor = glGetUniformLocation(p.dab, "uColor");
  if (!mesh.Bind()) {
    Unbind();
    return;
  }
  float center[kDabsPerDraw * 4], au[kDabsPerDraw * 4], av[kDabsPerDraw * 4], color[kDabsPerDraw * 4];
  for (size_t first = 0; first < dabs.size(); first += kDabsPerDraw) {
    // 40 dabs go out as 16, 16 and 8. Each draw blends over the one before, which keeps the dabs
    // in order across draws.
    const int n = static_cast<int>(std::min<size_t>(kDabsPerDraw, dabs.size() - first));
    for (int i = 0; i < n; ++i) {
      const Dab& d = dabs[first + i];
      // Keeps a zero radius from dividing by zero, both here and in the shader's r * r.
      const float r = std::max(d.radius, 1e-5f);
      Vector3 u, v;
      Axes(d, u, v);
      // Scaled so that a point one radius away along an axis projects to 1, which the shader maps
      // to the decal's edge at 1 * 0.5 + 0.5 = 1.
      u = u * (1.0f / r);
      v = v * (1.0f / r);
      float* c = center + i * 4;
      c[0] = d.center.x, c[1] = d.center.y, c[2] = d.center.z, c[3] = r;
      float* pu = au + i * 4;
      pu[0] = u.x, pu[1] = u.y, pu[2] = u.z, pu[3] = Mathf::Clamp01(d.opacity);
      float* pv = av + i * 4;
      pv[0] = v.x, pv[1] = v.y, pv[2] = v.z, pv[3] = 0;
      float* pc = color + i * 4;
      pc[0] = d.color.r, pc[1] = d.color.g, pc[2] = d.color.b, pc[3] = d.color.a;
    }
    // Only the texels the dabs can reach are shaded.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // One dab of unknown reach makes the whole batch unbounded, because all its dabs share a
    // single draw and a single scissor.
    bool bounded = true;
    for (int i = 0; i < n && bounded; ++i) {
      const Dab& d = dabs[first + i];
      bounded = d.uvReach >= 0;
      // The same tiling and offset as in the vertex shader, or the rectangle would not cover where
      // the mesh lands. The reach takes the absolute scale, since a negative tiling would swap its
      // sides.
      const Vector2 uv{d.uv.x * uvTransform.x + uvTransform.z, d.uv.y * uvTransform.y + uvTransform.w};
      const float rx = d.uvReach * std::fabs(uvTransform.x), ry = d.uvReach * std::fabs(uvTransform.y);
      lo = {std::min(lo.x, uv.x - rx), std::min(lo.y, uv.y - ry)};
      hi = {std::max(hi.x, uv.x + rx), std::max(hi.y, uv.y + ry)};
    }
    if (bounded) {
      // Rounded outwards with one texel to spare, then clamped to the target. At width 1024, uv
      // 0.5 with reach 0.01 spans 501.76 to 522.24, so x0 is 500 and x1 is 524.
      const int x0 =
          std::clamp(static_cast<int>(std::floor(lo.x * static_cast<float>(target.width()))) - 1, 0, target.width());
      const int y0 =
          std::clamp(static_cast<int>(std::floor(lo.y * static_cast<float>(target.height()))) - 1, 0, target.height());
      const int x1 =
          std::clamp(static_cast<int>(std::ceil(hi.x * static_cast<float>(target.width()))) + 1, 0, target.width());
      const int y1 =
          std::clamp(static_cast<int>(std::ceil(hi.y * static_cast<float>(target.height()))) + 1, 0, target.height());
      // The batch lies wholly off the target; later batches may still touch it.
      if (x1 <= x0 || y1 <= y0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      // An earlier bounded batch may have left its rectangle on.
      glDisable(GL_SCISSOR_TEST);
    }
    glUniform1i(lCount, n);
    glUniform4fv(lCenter, n, center);
    glUniform4fv(lU, n, au);
    glUniform4fv(lV, n, av);
    glUniform4fv(lColor, n, color);
    glDrawElements(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_INT, nullptr);
  }
  // The scissor is global GL state and would clip whatever is drawn next.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  Unbind();
}

void PaintPass::Fade(RenderTexture& target, Texture* picture, Color color, float amount) {
  if (!Graphics::hasDevice() || amount <= 0) return;
  Programs& p = Get();
  if (!p.fade || !target.Create()) return;
  BindTarget(target);
  // Colour moves towards the picture by the amount, while the target's own alpha is kept. With 0.2
  // in the target, 1.0 in the picture and amount 0.25, the result is 0.4.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glUseProgram(p.fade);
  glActiveTexture(GL_TEXTURE0);
  if (picture)
    picture->BindId();
  else
    WhiteTexture()->BindId();
  glUniform1i(glGetUniformLocation(p.fade, "uSource"), 0);
  glUniform4f(glGetUniformLocation(p.fade, "uColor"), color.r, color.g, color.b, color.a);
  glUniform1f(glGetUniformLocation(p.fade, "uAmount"), Mathf::Clamp01(amount));
  // This vertex array has no buffers attached; the draw only needs three vertex numbers.
  glBindVertexArray(p.vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  Unbind();
}

// Does not go through Unbind, so it has to request the redraw itself.
void PaintPass::Fill(RenderTexture& target, Texture* source) {
  if (!Graphics::hasDevice()) return;
  Graphics::Blit(source ? *source : static_cast<Texture&>(*WhiteTexture()), &target);
  Redraw::Request();
}

}  // namespace gx
