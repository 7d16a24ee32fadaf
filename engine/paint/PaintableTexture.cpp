/*
 * Swaps a material's texture for a render target that can be painted on, and swaps it back on
 * destruction. Prepare does the swap once and remembers the material and its original texture,
 * which Clear, canvas and OnDestroy then rely on. It writes to the material found in the renderer
 * at that moment, so any cloning of materials must come first.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/paint/PaintPass.h"
#include "engine/paint/PaintableSurface.h"

namespace gx {

// Leaves the target, material and original empty, so destroying a copy cannot undo the swap made
// by its source.
PaintableTexture::PaintableTexture(const PaintableTexture& o)
    : ComponentOf<PaintableTexture>(o),
      textureName(o.textureName),
      materialIndex(o.materialIndex),
      defaultSize(o.defaultSize),
      minimumSize(o.minimumSize) {}

void PaintableTexture::Awake() {
  // Several paintable textures on one object share a single surface.
  if (!gameObject()->GetComponent<PaintableSurface>()) gameObject()->AddComponent<PaintableSurface>();
}

bool PaintableTexture::Prepare() {
  if (target_) return true;
  auto* r = gameObject()->GetComponent<MeshRenderer>();
  if (!r || materialIndex < 0 || materialIndex >= static_cast<int>(r->sharedMaterials.size()) ||
      !r->sharedMaterials[materialIndex]) {
    Log::Warning("Paintable texture on " + gameObject()->name + ": no material " + std::to_string(materialIndex));
    return false;
  }
  // Held directly, so the swap can be undone on this material even if the renderer's list changes
  // later.
  material_ = r->sharedMaterials[materialIndex];
  original_ = material_->GetTexture(textureName);
  int w = original_ ? original_->width() : defaultSize;
  int h = original_ ? original_->height() : defaultSize;
  // Scales both sides by the same factor: 256 x 128 with a minimum of 1024 becomes 1024 x 512. The
  // floor of 1 keeps very thin pictures from losing a side.
  if (const int longer = std::max(w, h); longer > 0 && longer < minimumSize) {
    w = std::max(1, w * minimumSize / longer);
    h = std::max(1, h * minimumSize / longer);
  }
  target_ = std::make_shared<RenderTexture>(w, h, 0);
  target_->name = (original_ ? original_->name : textureName) + " (painted)";
  if (original_) target_->wrapMode = original_->wrapMode;
  PaintPass::Fill(*target_, original_.get());
  material_->SetTexture(textureName, target_);
  return true;
}

void PaintableTexture::Clear() {
  if (target_) PaintPass::Fill(*target_, original_.get());
}

std::shared_ptr<Texture> PaintableTexture::canvas() const {
  // Once swapped, the material returns the painted target, so the remembered original is the
  // answer.
  if (target_) return original_;
  auto* r = gameObject()->GetComponent<MeshRenderer>();
  if (!r || materialIndex < 0 || materialIndex >= static_cast<int>(r->sharedMaterials.size()) ||
      !r->sharedMaterials[materialIndex])
    return nullptr;
  return r->sharedMaterials[materialIndex]->GetTexture(textureName);
}

Vector4 PaintableTexture::uvTransform() const {
  // Before Prepare there is no material to ask, so tiling is 1 and offset 0.
  if (!material_) return {1, 1, 0, 0};
  const Vector2 s = material_->GetTextureScale(textureName), o = material_->GetTextureOffset(textureName);
  return {s.x, s.y, o.x, o.y};
}

void PaintableTexture::OnDestroy() {
  // Only while the material still shows the paint: a newly applied look is left alone.
  if (material_ && material_->GetTexture(textureName) == target_) material_->SetTexture(textureName, original_);
  target_.reset();
  material_.reset();
  original_.reset();
}

}  // namespace gx
