/*
 * Copies the renderer's materials slot by slot, leaving empty slots empty, and remembers the
 * originals for OnDestroy.
 */
#include "engine/paint/MaterialCloner.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"

namespace gx {

void MaterialCloner::EnsureCloned() {
  auto* r = gameObject()->GetComponent<MeshRenderer>();
  // Repeated calls do nothing while the renderer still holds the copies; if its list has changed,
  // the new list is cloned.
  if (!r || (!clones_.empty() && r->sharedMaterials == clones_)) return;
  originals_ = r->sharedMaterials;
  clones_.clear();
  for (const auto& m : originals_) clones_.push_back(m ? std::make_shared<Material>(*m) : nullptr);
  r->sharedMaterials = clones_;
}

void MaterialCloner::OnDestroy() {
  auto* r = gameObject()->GetComponent<MeshRenderer>();
  if (r && !clones_.empty() && r->sharedMaterials == clones_) r->sharedMaterials = originals_;
  originals_.clear();
  clones_.clear();
}

}  // namespace gx
