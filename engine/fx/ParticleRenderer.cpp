/*
 * Turns the emitter's particles into a mesh each frame. Awake makes sure the object has a filter
 * and a renderer and hands over the material; LateUpdate then builds world-space quads for the
 * camera, brings them into the object's space and refills the mesh. The buffers are members, so
 * their storage is reused between frames.
 */
#include "engine/fx/ParticleRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

namespace gx {

namespace {
// A white dot whose alpha falls off smoothly from the centre to the rim.
std::shared_ptr<Texture2D> SoftDot() {
  const int n = 32;
  auto t = std::make_shared<Texture2D>(n, n);
  t->name = "ParticleDot";
  t->wrapMode = TextureWrapMode::Clamp;
  std::vector<Color> px(static_cast<size_t>(n * n));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Samples at pixel centres, mapped to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875,
      // so the dot is symmetric.
      float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      px[static_cast<size_t>(y * n + x)] = {1, 1, 1, Mathf::SmoothStep(1, 0, std::sqrt(dx * dx + dy * dy))};
    }
  t->SetPixels(px);
  t->Apply();
  return t;
}
}  // namespace

std::shared_ptr<Material> ParticleRenderer::DefaultMaterial() {
  // The lambda runs once, on the first call, so the shader must be findable by then; the result,
  // even null, is kept for later calls.
  static std::shared_ptr<Material> m = [] {
    std::shared_ptr<Material> made;
    if (auto shader = Shader::Find("Gloopix/Unlit")) {
      made = std::make_shared<Material>(shader);
      made->name = "Particles";
      made->SetMainTexture(SoftDot());
    }
    return made;
  }();
  return m;
}

void ParticleRenderer::Awake() {
  GameObject* go = gameObject();
  auto* filter = go->GetComponent<MeshFilter>();
  if (!filter) filter = go->AddComponent<MeshFilter>();
  filter->mesh()->MarkDynamic();  // the object's own mesh, rewritten every frame
  auto* r = go->GetComponent<MeshRenderer>();
  if (!r) r = go->AddComponent<MeshRenderer>();
  if (!material) material = DefaultMaterial();
  r->SetSharedMaterial(material);
}

void ParticleRenderer::LateUpdate() {
  auto* emitter = gameObject()->GetComponent<ParticleEmitter>();
  auto* filter = gameObject()->GetComponent<MeshFilter>();
  Camera* cam = camera ? camera.get() : Camera::main();
  if (!emitter || !filter) return;
  // AppendParticleQuads adds to the list, so last frame's quads must go first. Without a camera it
  // stays empty and the mesh is emptied below.
  quads_.Clear();
  if (cam && cam->transform())
    AppendParticleQuads(*emitter, cam->transform()->position(), cam->transform()->rotation(), quads_);

  // The quads are in world space; the mesh is drawn through the object's transform.
  Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  positions_.clear();
  uvs_.clear();
  colors_.clear();
  for (const ParticleVertex& v : quads_.vertices) {
    positions_.push_back(toLocal.MultiplyPoint3x4(v.position));
    uvs_.push_back(v.uv);
    colors_.push_back(v.color.ToColor());
  }
  // One position was pushed per quad vertex in the same order, so the indices still fit.
  triangles_.assign(quads_.indices.begin(), quads_.indices.end());
  Mesh* mesh = filter->mesh();
  mesh->Clear();
  mesh->SetVertices(positions_);
  mesh->SetUVs(uvs_);
  mesh->SetColors(colors_);
  mesh->SetTriangles(triangles_);
}

}  // namespace gx
