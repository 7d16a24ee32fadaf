/*
 * Ties an object's paintable textures to its mesh: Paint draws the same dabs into each texture
 * that can be prepared, using the object's current world matrix.
 */
#include "engine/paint/PaintableSurface.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableTexture.h"

namespace gx {

void PaintableSurface::Start() {
  if (activation == Activation::Start) Prepare();
}

bool PaintableSurface::Prepare() {
  // Cloning comes first because each texture keeps hold of the material it finds while preparing.
  if (auto* c = gameObject()->GetComponent<MaterialCloner>()) c->EnsureCloned();
  bool any = false;
  // Prepare stands left of the || so that it runs for every texture, even after one has succeeded.
  for (PaintableTexture* t : gameObject()->GetComponents<PaintableTexture>()) any = t->Prepare() || any;
  prepared_ = any;
  return any;
}

Mesh* PaintableSurface::mesh() const {
  auto* f = gameObject()->GetComponent<MeshFilter>();
  return f ? f->sharedMesh.get() : nullptr;
}

void PaintableSurface::Paint(Texture* decal, std::span<const Dab> dabs) {
  if (dabs.empty() || (!prepared_ && !Prepare())) return;
  Mesh* m = mesh();
  if (!m) return;
  const Matrix4x4 model = transform()->localToWorldMatrix();
  for (PaintableTexture* t : gameObject()->GetComponents<PaintableTexture>())
    if (t->Prepare()) PaintPass::DrawDabs(*t->target(), *m, model, t->uvTransform(), decal, dabs);
}

}  // namespace gx
