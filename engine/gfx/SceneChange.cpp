#include "engine/gfx/SceneChange.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Blur.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Redraw.h"
#include "engine/gfx/Texture.h"

namespace gx::SceneChange {

namespace {

// Below a fifth of a pixel on a phone: world (or mesh) units, unit normals, texture coordinates.
constexpr float kPlace = 4e-3f, kNormal = 1e-2f, kUV = 1e-3f;

struct Drawn {
  const MeshRenderer* renderer;
  Matrix4x4 place;
  const Mesh* mesh;
  uint64_t meshVersion;
  uint64_t look;  // layer and materials
};

struct MeshCopy {
  uint64_t version = 0;
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<Vector4> tangents;
  std::vector<int> triangles;
};

struct State {
  uint64_t exact = 0;
  std::vector<Drawn> drawn, now;
  std::unordered_map<const Mesh*, MeshCopy> meshes;
  bool haveDrawn = false;
};
State& S() {
  static State s;
  return s;
}

void AddMaterial(FrameSignature& sig, const Material& m) {
  sig.Add(m.shader.get());
  sig.Add(m.renderQueue);
  sig.Add(m.floats().size());
  for (const auto& [name, v] : m.floats()) sig.Add(v);
  sig.Add(m.vectors().size());
  for (const auto& [name, v] : m.vectors()) sig.Add(v);
  sig.Add(m.textures().size());
  for (const auto& [name, t] : m.textures()) {
    sig.Add(t.texture.get());
    sig.Add(t.offset);
    sig.Add(t.scale);
  }
  for (const std::string& k : m.shaderKeywords()) sig.Add(k.data(), k.size() + 1);
}

uint64_t ExactPart() {
  FrameSignature sig;
  sig.Add(Graphics::generation());  // a context made again starts blank
  sig.Add(Screen::width());
  sig.Add(Screen::height());
  sig.Add(Display::nativeWidth());
  sig.Add(Display::nativeHeight());
  sig.Add(Texture2D::changeCount());
  sig.Add(UIBlur::enabled());
  sig.Add(UIBlur::strength());
  sig.Add(RenderSettings::ambientLight);
  for (Camera* c : Camera::allCameras()) {
    if (!c->isActiveAndEnabled()) continue;
    sig.Add(c);
    if (c->transform()) sig.Add(c->transform()->localToWorldMatrix());
    sig.Add(c->orthographic);
    sig.Add(c->orthographicSize);
    sig.Add(c->orthographicZoom);
    sig.Add(c->fieldOfView);
    sig.Add(c->nearClipPlane);
    sig.Add(c->farClipPlane);
    sig.Add(c->cullingMask);
    sig.Add(c->clearFlags);
    sig.Add(c->backgroundColor);
    sig.Add(c->targetTexture.get());
    sig.Add(c->depth);
  }
  for (Light* l : Light::all()) {
    if (!l->isActiveAndEnabled() || !l->transform()) continue;
    sig.Add(l->type);
    sig.Add(l->transform()->localToWorldMatrix());
    sig.Add(l->color);
    sig.Add(l->intensity);
    sig.Add(l->range);
    sig.Add(l->cullingMask);
  }
  return sig.value;
}

template <class T, class Near>
bool Close(const std::vector<T>& a, const std::vector<T>& b, Near near) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!near(a[i], b[i])) return false;
  return true;
}

bool Near3(Vector3 a, Vector3 b, float tol) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

bool SameMesh(const Mesh& m, const MeshCopy& c) {
  if (m.version() == c.version) return true;
  return Close(m.vertices(), c.vertices, [](Vector3 a, Vector3 b) { return Near3(a, b, kPlace); }) &&
         Close(m.normals(), c.normals, [](Vector3 a, Vector3 b) { return Near3(a, b, kNormal); }) &&
         Close(m.uv(), c.uv,
               [](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= kUV && std::fabs(a.y - b.y) <= kUV; }) &&
         m.colors() == c.colors && m.triangles() == c.triangles &&
         Close(m.tangents(), c.tangents,
               [](Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; });
}

bool SamePlace(const Matrix4x4& a, const Matrix4x4& b) {
  const float *p = a.data(), *q = b.data();
  for (int i = 0; i < 16; ++i)
    if (std::fabs(p[i] - q[i]) > kPlace) return false;
  return true;
}

}  // namespace

bool Differs() {
  State& s = S();
  s.exact = ExactPart();
  s.now.clear();
  for (MeshRenderer* r : MeshRenderer::all()) {
    GameObject* go = r->gameObject();
    if (!go || !r->isActiveAndEnabled()) continue;
    auto* filter = go->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) continue;
    FrameSignature look;
    look.Add(go->layer);
    for (auto& m : r->sharedMaterials) {
      look.Add(m.get());
      if (m) AddMaterial(look, *m);
    }
    const Mesh* mesh = filter->sharedMesh.get();
    s.now.push_back({r, go->transform()->localToWorldMatrix(), mesh, mesh->version(), look.value});
  }
  Redraw::Note(s.exact);  // the exact part is compared by the redraw check itself
  if (!s.haveDrawn || s.now.size() != s.drawn.size()) return true;
  for (size_t i = 0; i < s.now.size(); ++i) {
    const Drawn &a = s.now[i], &b = s.drawn[i];
    if (a.renderer != b.renderer || a.mesh != b.mesh || a.look != b.look || !SamePlace(a.place, b.place)) return true;
    if (a.meshVersion != b.meshVersion) {
      auto it = s.meshes.find(a.mesh);
      if (it == s.meshes.end() || !SameMesh(*a.mesh, it->second)) return true;
    }
  }
  return false;
}

void Remember() {
  State& s = S();
  std::unordered_map<const Mesh*, MeshCopy> kept;
  for (const Drawn& d : s.now) {
    if (kept.count(d.mesh)) continue;  // shared by several renderers
    auto it = s.meshes.find(d.mesh);
    MeshCopy c = it != s.meshes.end() ? std::move(it->second) : MeshCopy{};
    if (it != s.meshes.end()) s.meshes.erase(it);
    if (c.version != d.meshVersion || c.vertices.size() != d.mesh->vertices().size()) {
      c.version = d.mesh->version();
      c.vertices = d.mesh->vertices();
      c.normals = d.mesh->normals();
      c.uv = d.mesh->uv();
      c.colors = d.mesh->colors();
      c.tangents = d.mesh->tangents();
      c.triangles = d.mesh->triangles();
    }
    kept.emplace(d.mesh, std::move(c));
  }
  s.meshes = std::move(kept);
  s.drawn.swap(s.now);
  s.haveDrawn = true;
}

}  // namespace gx::SceneChange
