// The texture of a material that receives paint: a render target that starts as a copy of the
// material's texture and takes its place in the material. Adding one brings a PaintableSurface.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gx {
class Material;
class RenderTexture;
class Texture;

class PaintableTexture : public ComponentOf<PaintableTexture> {
 public:
  std::string textureName = "_MainTex";
  int materialIndex = 0;   // in the object's MeshRenderer
  int defaultSize = 1024;  // side of the target when the material has no texture
  // A small picture is painted at this longer side at least, so strokes keep their edges.
  int minimumSize = 1024;

  PaintableTexture() = default;
  PaintableTexture(const PaintableTexture& o);  // a copy prepares its own target

  void Awake() override;
  void OnDestroy() override;

  // Makes the target and puts it into the material; false when there is no such material.
  bool Prepare();
  bool isPrepared() const { return target_ != nullptr; }
  // Back to the material's original picture.
  void Clear();
  // The picture the paint starts from and Clear goes back to: the material's own texture, also
  // before the target is made (none: plain white).
  std::shared_ptr<Texture> canvas() const;

  RenderTexture* target() const { return target_.get(); }
  Material* material() const { return material_.get(); }
  // The material's tiling (xy) and offset (zw) of the texture.
  Vector4 uvTransform() const;

 private:
  std::shared_ptr<RenderTexture> target_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Texture> original_;
};

}  // namespace gx
