/*
 * Judges whether the scene has visibly changed since the last drawn frame. Differs hashes what
 * must match exactly and hands that to Redraw::Note, then lists the enabled renderers and compares
 * them with the remembered list, allowing each object a tolerance based on its size on screen.
 * Remember makes that list the new reference and copies the contents of changed meshes, so it must
 * follow a Differs of the same frame. Skipped frames leave the reference alone, which lets slow
 * drift add up until it is large enough to draw.
 */
#include "engine/gfx/SceneChange.h"

#include <algorithm>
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

// A move counts once it is half a pixel on the screen where the renderer is seen; kPlace (world
// units) stands in for an object no screen camera shows; texture coordinates are taken to span the
// mesh once. Unit normals.
constexpr float kPlace = 4e-3f, kNormal = 1e-2f, kUV = 1e-3f;
constexpr float kHalfPixel = 0.5f;

// The defaults hold where ToleranceOf finds no usable camera or size to work from.
struct Tolerance {
  float world = kPlace;  // of the placement's translation
  float axes = kPlace;   // of its rotation and scale entries: `world` at the mesh's far end
  float local = kPlace;  // of the mesh's vertices, in its own units
  float uv = kUV;
};

// In the remembered list the pointers serve for comparison and are not followed, since the objects
// may be gone by then.
struct Drawn {
  const MeshRenderer* renderer;
  Matrix4x4 place;
  const Mesh* mesh;
  uint64_t meshVersion;
  uint64_t look;  // layer and materials
  Tolerance tol;
};

// A version tells that a mesh was touched but not by how much; the copy lets SameMesh measure it.
struct MeshCopy {
  uint64_t version = 0;
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<Vector4> tangents;
  std::vector<int> triangles;
};

// Differs fills `exact` and `now`; the other members change in Remember, which also swaps the two
// lists.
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

// Values in steps too small to see (a colour's half of an 8-bit level, a float's 4096th): the tail
// of a fade is no reason to draw.
void AddMaterial(FrameSignature& sig, const Material& m) {
  sig.Add(m.shader.get());
  sig.Add(m.renderQueue);
  // Each list is preceded by its size, so that an entry moving from one list to the next cannot
  // leave the same sequence of values.
  sig.Add(m.floats().size());
  for (const auto& [name, v] : m.floats()) sig.AddStep(v, 4096);
  sig.Add(m.vectors().size());
  for (const auto& [name, v] : m.vectors())
    for (float c : {v.x, v.y, v.z, v.w}) sig.AddStep(c, 510);
  sig.Add(m.textures().size());
  for (const auto& [name, t] : m.textures()) {
    sig.Add(t.texture.get());
    sig.Add(t.offset);
    sig.Add(t.scale);
  }
  // The extra byte is the string's closing zero, which keeps neighbours apart: without it "AB",
  // "C" and "A", "BC" would add the same bytes.
  for (const std::string& k : m.shaderKeywords()) sig.Add(k.data(), k.size() + 1);
}

// Disabled cameras and lights are left out, so changing them asks for no drawing, while switching
// one on adds its values and changes the result.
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

// Cameras with a target texture are passed over because the tolerance is measured in screen
// pixels. The first match decides, even if several cameras show the layer.
const Camera* ScreenCameraFor(int layer) {
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled() && !c->targetTexture && c->transform() && (c->cullingMask & (1 << layer))) return c;
  return nullptr;
}

Tolerance ToleranceOf(const Camera* cam, const Matrix4x4& place, const Mesh& mesh) {
  Tolerance t;
  const float* m = place.data();
  float scale = 0;
  // The length of each of the first three columns is the stretch along one mesh axis; the largest
  // gives the strictest tolerance.
  for (int col = 0; col < 3; ++col)
    scale = std::max(
        scale, std::sqrt(m[4 * col] * m[4 * col] + m[4 * col + 1] * m[4 * col + 1] + m[4 * col + 2] * m[4 * col + 2]));
  if (cam) {
    const Vector3 at{m[12], m[13], m[14]};
    // Projecting the origin and a point one unit to the camera's right gives the pixels per world
    // unit at the object's depth. At 50 pixels per unit, half a pixel is 0.01 units.
    const Vector3 a = cam->WorldToScreenPoint(at), b = cam->WorldToScreenPoint(at + cam->transform()->right());
    const float perUnit = std::hypot(b.x - a.x, b.y - a.y);
    if (perUnit > 0 && std::isfinite(perUnit)) t.world = kHalfPixel / perUnit;
  }
  const Bounds& bounds = mesh.bounds();
  // By the triangle inequality, no point inside the bounds lies farther than this from the mesh's
  // origin.
  const float reach = (bounds.center().magnitude() + bounds.extents().magnitude());
  // Each world coordinate sums three products of a matrix entry and a vertex coordinate, so a
  // third of the allowance goes to each. With world 0.01 and reach 2 that is 0.01 / 6, about
  // 0.0017. The lower limit avoids dividing by zero for a mesh without extent.
  t.axes = t.world / std::max(3 * reach, 1e-3f);
  // The placement enlarges vertex moves by `scale`, so the allowance shrinks by it: 0.01 in the
  // world at scale 2 is 0.005 in mesh units.
  t.local = scale > 0 && std::isfinite(scale) ? t.world / scale : kPlace;
  const float span = 2 * std::max(bounds.extents().x, bounds.extents().y);
  // A shift of local / span slides the picture by about `local` across the mesh: 0.005 over a span
  // of 4 gives 0.00125. The clamp keeps very small or very large meshes within sensible steps.
  if (span > 0 && std::isfinite(span)) t.uv = std::clamp(t.local / span, 1e-4f, 1e-2f);
  return t;
}

template <class T, class Near>
bool Close(const std::vector<T>& a, const std::vector<T>& b, Near near) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!near(a[i], b[i])) return false;
  return true;
}

bool Near3(Vector3 a, Vector3 b, float tol) {
  // NaN fails these comparisons, so a broken vertex counts as a change.
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// Equal versions spare the comparison. Otherwise positions and texture coordinates get the
// object's tolerance and normals a fixed one, while colours, triangles and tangents must be equal.
bool SameMesh(const Mesh& m, const MeshCopy& c, const Tolerance& tol) {
  if (m.version() == c.version) return true;
  const float uv = tol.uv;
  return Close(m.vertices(), c.vertices, [&tol](Vector3 a, Vector3 b) { return Near3(a, b, tol.local); }) &&
         Close(m.normals(), c.normals, [](Vector3 a, Vector3 b) { return Near3(a, b, kNormal); }) &&
         Close(m.uv(), c.uv,
               [uv](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= uv && std::fabs(a.y - b.y) <= uv; }) &&
         m.colors() == c.colors && m.triangles() == c.triangles &&
         Close(m.tangents(), c.tangents,
               [](Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; });
}

bool SamePlace(const Matrix4x4& a, const Matrix4x4& b, const Tolerance& tol) {
  const float *p = a.data(), *q = b.data();
  // Entries 12 to 15 are the matrix's last column, which holds the translation in world units. The
  // others get multiplied by vertex coordinates and so have a tolerance of their own.
  for (int i = 0; i < 16; ++i)
    if (std::fabs(p[i] - q[i]) > (i >= 12 ? tol.world : tol.axes)) return false;
  return true;
}

}  // namespace

bool Differs() {
  State& s = S();
  s.exact = ExactPart();
  // The list is completed before the first return below, since Remember needs all of it whatever
  // the answer is.
  s.now.clear();
  for (MeshRenderer* r : MeshRenderer::all()) {
    GameObject* go = r->gameObject();
    if (!go || !r->isActiveAndEnabled()) continue;
    auto* filter = go->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) continue;
    FrameSignature look;
    look.Add(go->layer);
    for (auto& m : r->sharedMaterials) {
      // An empty slot adds a null address, so taking a material away shows as a change.
      look.Add(m.get());
      if (m) AddMaterial(look, *m);
    }
    const Mesh* mesh = filter->sharedMesh.get();
    const Matrix4x4 place = go->transform()->localToWorldMatrix();
    s.now.push_back(
        {r, place, mesh, mesh->version(), look.value, ToleranceOf(ScreenCameraFor(go->layer), place, *mesh)});
  }
  Redraw::Note(s.exact);  // the exact part is compared by the redraw check itself
  if (!s.haveDrawn || s.now.size() != s.drawn.size()) return true;
  for (size_t i = 0; i < s.now.size(); ++i) {
    const Drawn &a = s.now[i], &b = s.drawn[i];
    // Entries are paired by position, so a different order in MeshRenderer::all() also counts as a
    // change.
    if (a.renderer != b.renderer || a.mesh != b.mesh || a.look != b.look || !SamePlace(a.place, b.place, a.tol))
      return true;
    // A new version alone does not call for drawing: a mesh rewritten with nearly the same
    // vertices still passes. Without a copy to compare with, it counts as changed.
    if (a.meshVersion != b.meshVersion) {
      auto it = s.meshes.find(a.mesh);
      if (it == s.meshes.end() || !SameMesh(*a.mesh, it->second, a.tol)) return true;
    }
  }
  return false;
}

void Remember() {
  State& s = S();
  // Copies still needed move into this map; those of meshes no longer listed vanish with the old
  // one.
  std::unordered_map<const Mesh*, MeshCopy> kept;
  for (const Drawn& d : s.now) {
    if (kept.count(d.mesh)) continue;  // shared by several renderers
    auto it = s.meshes.find(d.mesh);
    MeshCopy c = it != s.meshes.end() ? std::move(it->second) : MeshCopy{};
    if (it != s.meshes.end()) s.meshes.erase(it);
    // An unchanged mesh keeps its copy at no cost. A fresh MeshCopy has version 0, which a mesh
    // may have too, so the vertex count reveals that nothing has been copied yet.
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
  // The old list goes to `now`, where the next Differs clears it and reuses its memory. Calling
  // Remember twice without a Differs between would bring the older list back as the reference.
  s.drawn.swap(s.now);
  s.haveDrawn = true;
}

}  // namespace gx::SceneChange
