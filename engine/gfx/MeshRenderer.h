// MeshFilter holds the mesh of an object; MeshRenderer draws it with an ordered list of
// materials, each one drawing the whole mesh in turn (a later material draws over an earlier
// one), on the object's layer, while the renderer is enabled and its object active.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace gx {

class MeshFilter : public ComponentOf<MeshFilter> {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> m) : sharedMesh(std::move(m)) {}
  // A copy shares the mesh until it asks for its own.
  MeshFilter(const MeshFilter& o) : ComponentOf<MeshFilter>(o), sharedMesh(o.sharedMesh) {}
  // The object's own mesh: the first call replaces a shared mesh by a private copy.
  Mesh* mesh();

 private:
  bool ownsMesh_ = false;
};

class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  // Materials in drawing order; empty entries draw nothing.
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> m) { sharedMaterials.push_back(std::move(m)); }
  MeshRenderer(const MeshRenderer& o);
  ~MeshRenderer() override;

  std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // The first material as this renderer's own: the first call replaces it by a private copy.
  Material* material();
  void SetMaterials(std::vector<std::shared_ptr<Material>> list);

  void OnEnable() override;
  void OnDisable() override;

  // Renderers of running scenes that are enabled and active, in the order they were enabled.
  static const std::vector<MeshRenderer*>& all();

 private:
  bool ownsFirst_ = false;
  bool registered_ = false;
};

}  // namespace gx
