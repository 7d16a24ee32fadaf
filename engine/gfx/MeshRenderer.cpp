/*
 * Keeps the process-wide list of enabled renderers and gives objects private meshes and materials
 * on demand. Assets stay shared until mesh() or material() is called, which clones once and then
 * returns the same object.
 */
#include "engine/gfx/MeshRenderer.h"

#include <algorithm>

namespace gx {
namespace {
// Never destroyed: scenes that outlive it at exit still unregister their components.
std::vector<MeshRenderer*>& Registry() {
  static auto* r = new std::vector<MeshRenderer*>();
  return *r;
}
}  // namespace

// Without a shared mesh this creates an empty one, so the result is never null.
Mesh* MeshFilter::mesh() {
  if (!ownsMesh_) {
    sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    ownsMesh_ = true;
  }
  return sharedMesh.get();
}

// The ownership and registration flags stay false, so the copy clones its first material when
// asked and enters the list only through its own OnEnable.
MeshRenderer::MeshRenderer(const MeshRenderer& o) : ComponentOf<MeshRenderer>(o), sharedMaterials(o.sharedMaterials) {}

MeshRenderer::~MeshRenderer() { OnDisable(); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty())
    sharedMaterials.push_back(std::move(m));
  else
    sharedMaterials[0] = std::move(m);
  // The new material belongs to the caller, so the next material() call must clone again.
  ownsFirst_ = false;
}

Material* MeshRenderer::material() {
  if (sharedMaterials.empty()) return nullptr;
  if (!ownsFirst_ && sharedMaterials[0]) {
    sharedMaterials[0] = std::make_shared<Material>(*sharedMaterials[0]);
    sharedMaterials[0]->name += " (Instance)";
    ownsFirst_ = true;
  }
  return sharedMaterials[0].get();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
  sharedMaterials = std::move(list);
  ownsFirst_ = false;
}

void MeshRenderer::OnEnable() {
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void MeshRenderer::OnDisable() {
  if (!registered_) return;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  registered_ = false;
}

const std::vector<MeshRenderer*>& MeshRenderer::all() { return Registry(); }

}  // namespace gx
