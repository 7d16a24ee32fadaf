/*
 * Draws a full-screen jelly surface with OpenGL ES 3 and lets touches press dents into it. Start
 * builds the shader program, looks up its uniforms and hooks Draw into the render phase. OnEvent
 * writes dents into a fixed array, and Draw fades them, packs those still visible and sends them
 * to the shader. All three share one state object, and Draw relies on Start having succeeded.
 */
#include "apps/gloopix-web/StandInScene.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gx::StandInScene {

namespace {

// Must equal the length of uDents in the fragment shader, which is written there as a plain
// number.
constexpr int kDents = 32;

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole screen.
const char* kVertex = R"(#version 300 es
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// Height is minus a sum of Gaussian dents; the normal comes from its gradient, lit by one light.
const char* kFragment = R"(#version 300 es
precision highp float;
uniform vec2 uSize;
uniform vec4 uDents[32];  // x, y, radius (framebuffer pixels), depth 0..1
uniform int uCount;       // dents in use, first in the array
out vec4 outColor;
void main() {
  vec2 p = gl_FragCoord.xy;
  vec2 grad = vec2(0.0);
  float depth = 0.0;
  for (int i = 0; i < uCount; ++i) {
    vec2 d = p - uDents[i].xy;
    float r2 = uDents[i].z * uDents[i].z;
    float e = uDents[i].w * exp(-dot(d, d) / r2);
    depth += e;
    grad += e * 2.0 * d / r2;
  }
  float scale = min(uSize.x, uSize.y) * 0.08;
  vec3 n = normalize(vec3(-grad * scale, 1.0));
  vec2 uv = p / uSize;
  vec3 base = mix(vec3(0.10, 0.55, 0.30), vec3(0.35, 0.85, 0.45), uv.y);
  base *= 1.0 - 0.45 * clamp(depth, 0.0, 1.0);
  vec3 l = normalize(vec3(-0.4, 0.6, 0.7));
  vec3 h = normalize(l + vec3(0.0, 0.0, 1.0));
  float diffuse = max(dot(n, l), 0.0);
  float spec = pow(max(dot(n, h), 0.0), 60.0);
  outColor = vec4(base * (0.35 + 0.65 * diffuse) + vec3(0.9) * spec, 1.0);
})";

struct Dent {
  float x = -1e4f, y = -1e4f, radius = 1, depth = 0;
};

struct State {
  GLuint program = 0, vao = 0;
  GLint size = -1, dents = -1, count = -1;
  std::array<Dent, kDents> ring{};
  int last = 0;
  // Kept by finger id, so lifting one of two fingers doesn't let the dents fade yet.
  std::set<int64_t> fingersDown;
};

State& S() {
  static State s;
  return s;
}

GLuint Compile(GLenum kind, const char* source) {
  GLuint sh = glCreateShader(kind);
  glShaderSource(sh, 1, &source, nullptr);
  glCompileShader(sh);
  GLint ok = 0;
  glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(sh, sizeof log, nullptr, log);
    Log::Error(std::string("Stand-in shader does not compile: ") + log);
  }
  // Returned even after an error; linking then fails, and Start reports that to its caller.
  return sh;
}

void Draw() {
  State& s = S();
  // Dents hold while a finger is down, then creep back: half their depth goes in about half a
  // second, and they are gone in 2.6 s.
  float keep = s.fingersDown.empty() ? std::exp(-1.5f * Time::deltaTime()) : 1.0f;
  // Exponential decay never reaches 0 by itself, so depths under 0.02 are cut to 0, which also
  // takes the dent out of the packing below.
  for (Dent& d : s.ring) d.depth = d.depth * keep < 0.02f ? 0.0f : d.depth * keep;
  // Only dents still in use go to the shader: a software renderer pays for every one per pixel.
  std::array<float, kDents * 4> packed{};
  int count = 0;
  for (const Dent& d : s.ring) {
    if (d.depth <= 0.0f) continue;
    float* out = &packed[count++ * 4];
    // The shader compares these with gl_FragCoord as they are, so positions must be framebuffer
    // pixels counted from the bottom left.
    out[0] = d.x;
    out[1] = d.y;
    out[2] = d.radius;
    out[3] = d.depth;
  }
  glViewport(0, 0, Screen::width(), Screen::height());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(s.program);
  glUniform2f(s.size, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  glUniform4fv(s.dents, kDents, packed.data());
  glUniform1i(s.count, count);
  // The vertex array holds no attributes, as the vertex shader works from gl_VertexID alone.
  glBindVertexArray(s.vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

bool Start() {
  State& s = S();
  s.program = glCreateProgram();
  glAttachShader(s.program, Compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(s.program, Compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(s.program);
  GLint ok = 0;
  glGetProgramiv(s.program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("Stand-in shader does not link");
    return false;
  }
  s.size = glGetUniformLocation(s.program, "uSize");
  s.dents = glGetUniformLocation(s.program, "uDents");
  s.count = glGetUniformLocation(s.program, "uCount");
  glGenVertexArrays(1, &s.vao);
  // Hooked in only after a good link, so a failed start never draws.
  Engine::AddHook(FramePhase::Render, Draw);
  return true;
}

void OnEvent(const InputEvent& e) {
  State& s = S();
  if (e.type == InputEvent::Type::FingerDown) s.fingersDown.insert(e.finger);
  if (e.type == InputEvent::Type::FingerUp || e.type == InputEvent::Type::FingerCancel) s.fingersDown.erase(e.finger);
  // The lift may not be reported once focus is gone, and a finger left in the set would hold the
  // dents for good.
  if (e.type == InputEvent::Type::Focus && !e.focused) s.fingersDown.clear();
  if (e.type != InputEvent::Type::FingerDown && e.type != InputEvent::Type::FingerMove) return;
  float radius = 0.06f * static_cast<float>(std::min(Screen::width(), Screen::height()));
  const Dent& last = s.ring[s.last];
  float dx = e.x - last.x, dy = e.y - last.y;
  // Within half a radius of the newest dent, a move only refreshes it, so a slow drag doesn't use
  // up the slots. With a shorter side of 1,000 pixels the radius is 60 and the limit 30.
  if (e.type == InputEvent::Type::FingerMove && dx * dx + dy * dy < 0.25f * radius * radius) {
    s.ring[s.last].depth = 1.0f;
    return;
  }
  // The shallowest dent makes room, so a long drag keeps its freshest path.
  int slot = 0;
  // On equal depth the lower index wins, so unused slots, at depth 0, fill from the front.
  for (int i = 1; i < kDents; ++i)
    if (s.ring[i].depth < s.ring[slot].depth) slot = i;
  s.ring[slot] = Dent{e.x, e.y, radius, 1.0f};
  s.last = slot;
}

}  // namespace gx::StandInScene
