/*
 * Turns a batch into GL calls. Draw expands the quads into vertices, uploads them in one go, then
 * issues an indexed draw per command, changing only scissor, texture and the coverage flag in
 * between. Program, buffers and atlas textures live in one Device, which Ready builds on demand
 * and must have succeeded before the other helpers use it. The installed drawer draws the canvases
 * first and the immediate-mode batch over them.
 */
#include "engine/ui/gl/UIDrawPass.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/UISystem.h"

namespace gx::UIDrawPass {

namespace {
// Pixels to clip space: on a 1920 wide screen x = 960 gives 0 and x = 1920 gives 1. The y axis is
// not flipped, as both grow upwards.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uCoverage;  // 1: the texture is a glyph atlas whose red channel is coverage
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUV);
  fragColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

// Uploaded as it lies in memory: 20 bytes, with texture coordinates at offset 8 and colour at 16,
// which the attribute pointers in Ready must match.
struct Vertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

struct AtlasTexture {
  unsigned id = 0;
  int version = -1;
};

struct Device {
  unsigned generation = 0;
  unsigned program = 0, vao = 0, vbo = 0, ibo = 0;
  int uScreen = -1, uTex = -1, uCoverage = -1;
  size_t indexQuads = 0;
  std::unordered_map<const FontAtlas*, AtlasTexture> atlases;
  std::vector<Vertex> vertices;
  int drawCalls = 0;
};
Device& D() {
  static Device d;
  return d;
}

bool Ready() {
  Device& d = D();
  if (d.generation == Graphics::generation() && d.program) return true;
  // A fresh Device also forgets the atlases and the index count, so both are uploaded again. If
  // compiling fails, program stays 0 and the next call tries again.
  d = Device{};
  d.generation = Graphics::generation();
  d.program = CompileProgram("interface", kVertex, kFragment);
  if (!d.program) return false;
  d.uScreen = glGetUniformLocation(d.program, "uScreen");
  d.uTex = glGetUniformLocation(d.program, "uTex");
  d.uCoverage = glGetUniformLocation(d.program, "uCoverage");
  glGenVertexArrays(1, &d.vao);
  glGenBuffers(1, &d.vbo);
  glGenBuffers(1, &d.ibo);
  glBindVertexArray(d.vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
  // The vertex array records this binding, so it is made while the array is bound; EnsureIndices
  // and Draw then reach the indices by binding the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
  glBindVertexArray(0);
  return true;
}

// Two triangles per quad; the pattern only grows.
void EnsureIndices(size_t quads) {
  Device& d = D();
  if (quads <= d.indexQuads) return;
  // At least doubling keeps uploads rare as batches grow: 100 held and 101 needed gives 200.
  size_t n = std::max(quads, d.indexQuads * 2);
  std::vector<uint32_t> idx(n * 6);
  for (size_t q = 0; q < n; ++q) {
    uint32_t b = static_cast<uint32_t>(q * 4);
    uint32_t* p = &idx[q * 6];
    // The two triangles share the diagonal from corner 0 to corner 2: quad 2 has base 8 and gives
    // 8, 9, 10 and 8, 10, 11.
    p[0] = b, p[1] = b + 1, p[2] = b + 2, p[3] = b, p[4] = b + 2, p[5] = b + 3;
  }
  glBindVertexArray(d.vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  d.indexQuads = n;
}

void BindAtlas(const FontAtlas& atlas) {
  AtlasTexture& t = D().atlases[&atlas];
  if (!t.id) glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  if (t.version != atlas.version()) {
    // Rows are tightly packed bytes; at the default alignment of 4, GL would expect padding when
    // the width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Glyphs are made at the size they are drawn and placed on whole pixels, so filtering blurs nothing.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.version = atlas.version();
  }
}
}  // namespace

void Draw(const UIBatch& batch) {
  if (!Graphics::hasDevice() || batch.quads.empty() || !Ready()) return;
  Device& d = D();
  d.vertices.resize(batch.quads.size() * 4);
  for (size_t q = 0; q < batch.quads.size(); ++q) {
    const UIQuad& src = batch.quads[q];
    for (int i = 0; i < 4; ++i)
      d.vertices[q * 4 + i] = {src.pos[i].x, src.pos[i].y, src.uv[i].x, src.uv[i].y,
                               src.color.r,  src.color.g,  src.color.b, src.color.a};
  }
  RenderTexture::SetActive(nullptr);
  int w = 0, h = 0;
  RenderTexture::BindActive(w, h);
  glViewport(0, 0, w, h);
  EnsureIndices(batch.quads.size());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that opacity builds up: 0.5 over 0.5 leaves 0.75, where the
  // colour factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(d.program);
  glUniform1i(d.uTex, 0);
  // Screen units, not framebuffer size: the viewport stretches the result over w by h, so only the
  // scissor needs scaling by hand.
  glUniform2f(d.uScreen, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(d.vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(Vertex)), d.vertices.data(),
               GL_STREAM_DRAW);
  // Screen units are the render resolution; the framebuffer may be larger (the window, drawn at its
  // own resolution over a lower-resolution scene).
  float sx = Screen::width() > 0 ? static_cast<float>(w) / static_cast<float>(Screen::width()) : 1;
  float sy = Screen::height() > 0 ? static_cast<float>(h) / static_cast<float>(Screen::height()) : 1;
  for (const UIDrawCommand& cmd : batch.draws) {
    if (cmd.clipped) {
      // Rounded outwards so no partly covered pixel is lost: at sx = 1.5 a clip from 101 to 201
      // spans 151.5 to 301.5 and becomes 151 to 302.
      int x0 = static_cast<int>(std::floor(cmd.clip.xMin() * sx)),
          y0 = static_cast<int>(std::floor(cmd.clip.yMin() * sy));
      int x1 = static_cast<int>(std::ceil(cmd.clip.xMax() * sx)),
          y1 = static_cast<int>(std::ceil(cmd.clip.yMax() * sy));
      // An empty clip hides the whole command, and glScissor rejects a negative size.
      if (x1 <= x0 || y1 <= y0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    if (cmd.font) {
      BindAtlas(*cmd.font);
      glUniform1i(d.uCoverage, 1);
    } else {
      Texture* tex = const_cast<Texture*>(cmd.texture);
      // The shader samples a texture in either mode, so plain colour needs one bound too.
      if (!tex) tex = WhiteTexture().get();
      tex->BindId();
      glUniform1i(d.uCoverage, 0);
    }
    // With an index buffer bound, the last argument is a byte offset: firstQuad 10 starts at 10 *
    // 6 * 4 = 240.
    glDrawElements(GL_TRIANGLES, cmd.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstQuad) * 6 * sizeof(uint32_t)));
    ++d.drawCalls;
  }
  // Scissor and depth mask also limit glClear, so leaving them set would affect later clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

int drawCalls() { return D().drawCalls; }

void Install() {
  UISystem::SetDrawer([](const UIBatch& canvases, const UIBatch& gui) {
    // Reset here and not in Draw, so the count covers both batches.
    D().drawCalls = 0;
    Draw(canvases);
    Draw(gui);
  });
}

}  // namespace gx::UIDrawPass
