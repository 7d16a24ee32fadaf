/*
 * Decides once per frame whether to draw, then turns the scene into GL calls. Install adds three
 * render hooks: the first checks for changes, the second draws the scene and the third presents
 * it, and those two do nothing on a skipped frame. RenderFrame passes the enabled cameras to
 * RenderCamera, which gathers one entry per renderer and material, sorts the list and walks it,
 * sending runs of the same opaque mesh and material as one instanced draw.
 */
#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Blur.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Redraw.h"
#include "engine/gfx/SceneChange.h"
#include "engine/gfx/ShaderSources.h"

namespace gx {
namespace {

// Reset by RenderFrame and not by RenderCamera, so the cameras of a frame add up, and a
// RenderCamera call made outside a frame adds to the last count.
int lastDrawCalls = 0;

// One whole mesh with one material: a renderer with three materials gives three entries. The
// pointers are borrowed for the length of one RenderCamera call.
struct Draw {
  MeshRenderer* renderer;
  Mesh* mesh;
  Material* material;
  int queue;
  float distance;
  int order;
  int group = 0;  // opaque: the order of the first draw of the same mesh and material
};

// Opaque draws of one mesh with one material go out as one instanced draw (decoration pieces come
// by the thousand); the model matrices ride in this buffer.
constexpr GLuint kInstanceAttribute = 6;  // a mat4: 6 .. 9
// Shared by all instanced draws and refilled by each; the vector keeps its capacity from one frame
// to the next.
struct InstanceBuffer {
  GLuint id = 0;
  unsigned generation = 0;
  std::vector<float> matrices;
  GLuint Bind() {
    // Buffer names die with their GL context, so a changed generation calls for a new buffer. The
    // old name is not deleted, as it could belong to something else in the new context.
    if (!id || generation != Graphics::generation()) {
      glGenBuffers(1, &id);
      generation = Graphics::generation();
    }
    glBindBuffer(GL_ARRAY_BUFFER, id);
    return id;
  }
};
InstanceBuffer& Instances() {
  static InstanceBuffer b;
  return b;
}

// Draws the whole run with one call, each piece taking its model matrix from the instance buffer.
// The caller must already have bound the mesh's vertex array, the shader and its uniforms.
void DrawInstanced(const Mesh& mesh, std::span<const Draw> run) {
  InstanceBuffer& b = Instances();
  b.matrices.resize(run.size() * 16);
  for (size_t k = 0; k < run.size(); ++k) {
    const Matrix4x4 m = run[k].renderer->transform()->localToWorldMatrix();
    std::copy(m.data(), m.data() + 16, b.matrices.begin() + static_cast<std::ptrdiff_t>(k * 16));
  }
  b.Bind();
  // Giving the buffer a whole new store lets the driver hand out fresh memory instead of waiting
  // for an earlier draw that still reads the old matrices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.matrices.size() * sizeof(float)), b.matrices.data(),
               GL_STREAM_DRAW);
  for (GLuint c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(kInstanceAttribute + c);
    // A mat4 attribute fills four locations, one per column: 6 starts at byte 0, 7 at 16, 8 at 32
    // and 9 at 48, with 64 bytes from one matrix to the next.
    glVertexAttribPointer(kInstanceAttribute + c, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(c * 4 * sizeof(float))));
    glVertexAttribDivisor(kInstanceAttribute + c, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run.size()));
  // The mesh's own vertex array keeps no trace of the pieces.
  for (GLuint c = 0; c < 4; ++c) {
    // These settings are stored in the bound vertex array; left on, the mesh's next plain draw
    // would still fetch from the instance buffer.
    glVertexAttribDivisor(kInstanceAttribute + c, 0);
    glDisableVertexAttribArray(kInstanceAttribute + c);
  }
}

// Alpha has factors of its own so that the target's alpha stays meaningful. Additive leaves it as
// it was; the other two blending modes build up coverage, so 0.5 drawn over 0.5 gives 0.5 + 0.5 *
// 0.5 = 0.75.
void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == BlendMode::Additive)
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  else if (mode == BlendMode::Premultiplied)
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The shader's blending, unless the material's keywords ask for another one the shader offers.
BlendMode BlendFor(const Material& m) {
  const Shader& s = *m.shader;
  if (s.HasKeyword("_ALPHAPREMULTIPLY_ON") && m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"))
    return BlendMode::Premultiplied;
  // An opaque shader stays opaque whatever _ADDITIVE says. Premultiplied was tested first, so it
  // wins when both keywords are on.
  if (s.desc().blend != BlendMode::Opaque && m.IsKeywordEnabled("_ADDITIVE")) return BlendMode::Additive;
  return s.desc().blend;
}

// Four floats per light, ready to upload as uniform arrays; slots past count stay zero.
struct LightSet {
  int count = 0;
  float pos[kMaxLights * 4] = {};
  float color[kMaxLights * 4] = {};
};

// Lights are chosen per camera, not per object: one layer in common with the camera's mask is
// enough. Past kMaxLights the rest are dropped in the order of Light::all(), not by brightness or
// distance.
LightSet CollectLights(int layerMask) {
  LightSet s;
  for (Light* l : Light::all()) {
    if (s.count == kMaxLights) break;
    if (!l->isActiveAndEnabled() || !(l->cullingMask & layerMask) || !l->transform()) continue;
    // A point light gives its position with w 1, any other type its forward direction with w 0.
    Vector3 p = l->type == LightType::Point ? l->transform()->position() : l->transform()->forward();
    float* lp = s.pos + s.count * 4;
    float* lc = s.color + s.count * 4;
    lp[0] = p.x, lp[1] = p.y, lp[2] = p.z, lp[3] = l->type == LightType::Point ? 1.0f : 0.0f;
    // Colours are gamma-space; the shaders light in linear space.
    auto lin = [](float c) { return std::pow(std::max(c, 0.0f), 2.2f); };
    // Negative components are cut to 0 because pow would return NaN for them; 0.5 becomes about
    // 0.22. Intensity multiplies after the conversion, so it scales linear light.
    lc[0] = lin(l->color.r) * l->intensity, lc[1] = lin(l->color.g) * l->intensity;
    lc[2] = lin(l->color.b) * l->intensity, lc[3] = l->range;
    ++s.count;
  }
  return s;
}

// Uniforms go to the program in use, so Shader::Use must have selected this variant first.
// Properties the variant has no location for are passed over.
void BindMaterial(const Shader::Variant& v, Material& m) {
  const ShaderDesc& d = m.shader->desc();
  int unit = 0;
  for (const ShaderProperty& p : d.properties) {
    int loc = v.Location(p.name);
    switch (p.type) {
      case PropertyType::Float:
        if (loc >= 0) glUniform1f(loc, m.GetFloat(p.name));
        break;
      case PropertyType::Color:
      case PropertyType::Vector: {
        Vector4 c = m.GetVector(p.name);
        if (loc >= 0) glUniform4f(loc, c.x, c.y, c.z, c.w);
        break;
      }
      case PropertyType::Texture: {
        int st = v.Location(p.name + "_ST");
        if (st >= 0) {
          Vector2 s = m.GetTextureScale(p.name), o = m.GetTextureOffset(p.name);
          glUniform4f(st, s.x, s.y, o.x, o.y);
        }
        if (loc < 0) break;
        std::shared_ptr<Texture> t = m.GetTexture(p.name);
        // An empty slot gets the property's default, so the sampler does not read a texture left
        // in the unit by an earlier draw.
        if (!t) t = DefaultTexture(p.texture);
        glActiveTexture(GL_TEXTURE0 + unit);
        t->BindId();
        glUniform1i(loc, unit);
        // Counted up only for samplers the variant has, so the units in use stay consecutive.
        ++unit;
        break;
      }
    }
  }
  // RenderTexture::BindId binds to whichever unit is active, so later code expects to find unit 0
  // here.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

namespace Renderer {

void Install() {
  Engine::AddHook(
      FramePhase::Render,
      [] {
        // Differs comes before Check because it passes on the exact signature through
        // Redraw::Note, and before Remember because it gathers the list that Remember keeps.
        if (SceneChange::Differs()) Redraw::Request();
        Redraw::Check();
        if (Redraw::drawing()) SceneChange::Remember();
      },
      HookOrder::RedrawCheck);
  Engine::AddHook(
      FramePhase::Render,
      [] {
        if (!Redraw::drawing()) return;
        Display::BeginScene();
        RenderFrame();
      },
      HookOrder::Scene);
  Engine::AddHook(
      FramePhase::Render,
      [] {
        if (Redraw::drawing()) Display::Present();
      },
      HookOrder::Present);
}

int drawCalls() { return lastDrawCalls; }

void RenderFrame() {
  lastDrawCalls = 0;
  if (!Graphics::hasDevice()) return;
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled()) RenderCamera(*c);
  if (!UIBlur::underInterface()) UIBlur::Apply();
}

void RenderCamera(Camera& cam) {
  if (!Graphics::hasDevice()) return;
  int w = cam.pixelWidth(), h = cam.pixelHeight();
  glBindFramebuffer(GL_FRAMEBUFFER,
                    cam.targetTexture ? cam.targetTexture->framebuffer() : RenderTexture::screenFramebuffer());
  glViewport(0, 0, w, h);
  // glClear obeys the write masks: with depth writes left off by an earlier draw, the depth buffer
  // would keep its old contents.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (cam.clearFlags == CameraClearFlags::SolidColor) {
    Color c = cam.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (cam.clearFlags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  Vector3 camPos = cam.transform() ? cam.transform()->position() : Vector3::zero();
  std::vector<Draw> draws;
  int order = 0;
  for (MeshRenderer* r : MeshRenderer::all()) {
    GameObject* go = r->gameObject();
    if (!go || !r->isActiveAndEnabled() || !(cam.cullingMask & (1 << (go->layer & 31)))) continue;
    auto* filter = go->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) continue;
    float dist = -1;  // only see-through draws are sorted by it
    for (auto& m : r->sharedMaterials) {
      if (!m || !m->shader) continue;
      const int queue = m->effectiveRenderQueue();
      // Squared distance from the camera to the object's origin, which sorts like the real
      // distance without a square root. It is worked out once per renderer; -1 means not yet
      // known.
      if (queue >= 2500 && dist < 0) dist = (go->transform()->position() - camPos).sqrMagnitude();
      draws.push_back({r, filter->sharedMesh.get(), m.get(), queue, dist, order++});
    }
  }
  // Opaque front to back is not needed at this scale, but opaque draws of one mesh and material
  // are kept together (in the order their pair first appears) so they can go out as one draw;
  // transparent ones go back to front.
  {
    // Draws with orders 0 to 3 for the pairs A, B, A, C get the groups 0, 1, 0, 3 and so sort as
    // A, A, B, C. Using first appearance instead of comparing addresses keeps the result the same
    // from run to run.
    std::vector<std::pair<std::pair<const Mesh*, const Material*>, int>> firstSeen;
    for (Draw& d : draws) {
      if (d.queue >= 2500) continue;
      const std::pair<const Mesh*, const Material*> key{d.mesh, d.material};
      auto it = std::find_if(firstSeen.begin(), firstSeen.end(), [&](const auto& e) { return e.first == key; });
      if (it == firstSeen.end()) {
        firstSeen.push_back({key, d.order});
        it = firstSeen.end() - 1;
      }
      d.group = it->second;
    }
  }
  // The order number differs for each draw and settles the remaining ties, so see-through draws at
  // equal distance do not swap places between frames.
  std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= 2500 && a.distance != b.distance) return a.distance > b.distance;
    if (a.queue < 2500 && a.group != b.group) return a.group < b.group;
    return a.order < b.order;
  });

  Matrix4x4 viewProj = cam.viewProjection();
  Color amb = RenderSettings::ambientLight;
  auto lin = [](float c) { return std::pow(std::max(c, 0.0f), 2.2f); };
  LightSet lights = CollectLights(cam.cullingMask);

  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a renderer's second material draw over its first at the same depth.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the clip mapping keeps handedness: front faces are clockwise on screen
  glCullFace(GL_BACK);
  for (size_t i = 0; i < draws.size();) {
    const Draw& d = draws[i];
    const ShaderDesc& sd = d.material->shader->desc();
    const Shader::Variant* v = d.material->shader->Use(d.material->shaderKeywords());
    // A variant without uInstanced has no switch to the per-piece matrices, so its draws go out
    // one by one.
    const int instanced = v ? v->Location("uInstanced") : -1;
    // The run covers i up to but not including end. For A, A, A, B the first run is 0 to 3 and the
    // next 3 to 4: two draw calls for four objects.
    size_t end = i + 1;
    if (instanced >= 0 && d.queue < 2500)
      while (end < draws.size() && draws[end].mesh == d.mesh && draws[end].material == d.material) ++end;
    const std::span<const Draw> run(draws.data() + i, end - i);
    // Moved on before the check below, or a shader or mesh that fails to bind would repeat the
    // same entry forever.
    i = end;
    if (!v || !d.mesh->Bind()) continue;
    SetBlend(BlendFor(*d.material));
    glDepthMask(sd.depthWrite ? GL_TRUE : GL_FALSE);
    if (sd.cull)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);

    Matrix4x4 model = d.renderer->transform()->localToWorldMatrix();
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale. In a
    // run, both matrices here belong to the first piece; DrawInstanced supplies the model matrix
    // of each.
    Matrix4x4 normal = model.inverse().transpose();
    if (int l = v->Location("uModel"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, model.data());
    if (int l = v->Location("uNormalMatrix"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, normal.data());
    if (int l = v->Location("uViewProj"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, viewProj.data());
    if (int l = v->Location("uCameraPos"); l >= 0) glUniform3f(l, camPos.x, camPos.y, camPos.z);
    if (int l = v->Location("uAmbient"); l >= 0) glUniform3f(l, lin(amb.r), lin(amb.g), lin(amb.b));
    if (int l = v->Location("uLightCount"); l >= 0) glUniform1i(l, lights.count);
    if (int l = v->Location("uLightPos"); l >= 0) glUniform4fv(l, kMaxLights, lights.pos);
    if (int l = v->Location("uLightColor"); l >= 0) glUniform4fv(l, kMaxLights, lights.color);
    if (int l = v->Location("uHasTangents"); l >= 0)
      glUniform1f(l, d.mesh->tangents().size() == d.mesh->vertices().size() ? 1.0f : 0.0f);
    BindMaterial(*v, *d.material);
    // Set for each draw because a program remembers its uniforms: a single draw after a run would
    // otherwise still take its matrix from the attribute.
    if (instanced >= 0) glUniform1i(instanced, run.size() > 1 ? 1 : 0);
    if (run.size() > 1)
      DrawInstanced(*d.mesh, run);
    else
      glDrawElements(GL_TRIANGLES, d.mesh->indexCount(), GL_UNSIGNED_INT, nullptr);
    ++lastDrawCalls;
  }
  // With no vertex array bound, later buffer code cannot alter the last mesh's one. Depth writes
  // and blending return to their plain state for whatever draws next.
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Has to follow the last draw, or the texture would miss part of the picture. Without
  // multisampling it returns before binding anything, so the screen is bound again below in either
  // case.
  if (cam.targetTexture) cam.targetTexture->ResolveAntiAliasing();
  glBindFramebuffer(GL_FRAMEBUFFER, RenderTexture::screenFramebuffer());
}

}  // namespace Renderer
}  // namespace gx
