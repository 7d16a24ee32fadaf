#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <cmath>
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
#include "engine/gfx/ShaderSources.h"

namespace gx {
namespace {

int lastDrawCalls = 0;

struct Draw {
  MeshRenderer* renderer;
  Mesh* mesh;
  Material* material;
  int queue;
  float distance;
  int order;
};

void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  else if (mode == BlendMode::Premultiplied) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The shader's blending, unless the material's keywords ask for another one the shader offers.
BlendMode BlendFor(const Material& m) {
  const Shader& s = *m.shader;
  if (s.HasKeyword("_ALPHAPREMULTIPLY_ON") && m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON")) return BlendMode::Premultiplied;
  if (s.desc().blend != BlendMode::Opaque && m.IsKeywordEnabled("_ADDITIVE")) return BlendMode::Additive;
  return s.desc().blend;
}

struct LightSet {
  int count = 0;
  float pos[kMaxLights * 4] = {};
  float color[kMaxLights * 4] = {};
};

LightSet CollectLights(int layerMask) {
  LightSet s;
  for (Light* l : Light::all()) {
    if (s.count == kMaxLights) break;
    if (!l->isActiveAndEnabled() || !(l->cullingMask & layerMask) || !l->transform()) continue;
    Vector3 p = l->type == LightType::Point ? l->transform()->position() : l->transform()->forward();
    float* lp = s.pos + s.count * 4;
    float* lc = s.color + s.count * 4;
    lp[0] = p.x, lp[1] = p.y, lp[2] = p.z, lp[3] = l->type == LightType::Point ? 1.0f : 0.0f;
    // Colours are gamma-space; the shaders light in linear space.
    auto lin = [](float c) { return std::pow(std::max(c, 0.0f), 2.2f); };
    lc[0] = lin(l->color.r) * l->intensity, lc[1] = lin(l->color.g) * l->intensity;
    lc[2] = lin(l->color.b) * l->intensity, lc[3] = l->range;
    ++s.count;
  }
  return s;
}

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
        if (!t) t = DefaultTexture(p.texture);
        glActiveTexture(GL_TEXTURE0 + unit);
        t->BindId();
        glUniform1i(loc, unit);
        ++unit;
        break;
      }
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

namespace Renderer {

void Install() {
  Engine::AddHook(FramePhase::Render, [] { RenderFrame(); }, HookOrder::Scene);
  Engine::AddHook(FramePhase::Render, [] { Display::Present(); }, HookOrder::Present);
}

int drawCalls() { return lastDrawCalls; }

void RenderFrame() {
  lastDrawCalls = 0;
  if (!Graphics::hasDevice()) return;
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled()) RenderCamera(*c);
  UIBlur::Apply();
}

void RenderCamera(Camera& cam) {
  if (!Graphics::hasDevice()) return;
  int w = cam.pixelWidth(), h = cam.pixelHeight();
  glBindFramebuffer(GL_FRAMEBUFFER, cam.targetTexture ? cam.targetTexture->framebuffer()
                                                       : RenderTexture::screenFramebuffer());
  glViewport(0, 0, w, h);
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
    float dist = (go->transform()->position() - camPos).sqrMagnitude();
    for (auto& m : r->sharedMaterials)
      if (m && m->shader) draws.push_back({r, filter->sharedMesh.get(), m.get(), m->effectiveRenderQueue(), dist, order++});
  }
  // Opaque front to back is not needed at this scale; transparent ones go back to front.
  std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= 2500 && a.distance != b.distance) return a.distance > b.distance;
    return a.order < b.order;
  });

  Matrix4x4 viewProj = cam.viewProjection();
  Color amb = RenderSettings::ambientLight;
  auto lin = [](float c) { return std::pow(std::max(c, 0.0f), 2.2f); };
  LightSet lights = CollectLights(cam.cullingMask);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the clip mapping keeps handedness: front faces are clockwise on screen
  glCullFace(GL_BACK);
  for (const Draw& d : draws) {
    const ShaderDesc& sd = d.material->shader->desc();
    const Shader::Variant* v = d.material->shader->Use(d.material->shaderKeywords());
    if (!v || !d.mesh->Bind()) continue;
    SetBlend(BlendFor(*d.material));
    glDepthMask(sd.depthWrite ? GL_TRUE : GL_FALSE);
    if (sd.cull) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);

    Matrix4x4 model = d.renderer->transform()->localToWorldMatrix();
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
    glDrawElements(GL_TRIANGLES, d.mesh->indexCount(), GL_UNSIGNED_INT, nullptr);
    ++lastDrawCalls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  if (cam.targetTexture) cam.targetTexture->ResolveAntiAliasing();
  glBindFramebuffer(GL_FRAMEBUFFER, RenderTexture::screenFramebuffer());
}

}  // namespace Renderer
}  // namespace gx
