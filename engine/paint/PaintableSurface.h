// Makes an object's mesh paintable: gathers its paintable textures (and clones its materials when
// a MaterialCloner is there) either at its first frame or, with OnFirstUse, at the first paint.
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/paint/PaintPass.h"

namespace gx {
class Mesh;
class Texture;

class PaintableSurface : public ComponentOf<PaintableSurface> {
 public:
  enum class Activation { Start, OnFirstUse };
  Activation activation = Activation::Start;

  void Start() override;
  // Clones the materials (with a MaterialCloner) and prepares every paintable texture; false
  // when nothing on the object can take paint.
  bool Prepare();
  bool isPrepared() const { return prepared_; }
  // Paints the dabs into every paintable texture of the object, preparing first when needed.
  void Paint(Texture* decal, std::span<const Dab> dabs);
  // The mesh being painted: the MeshFilter's.
  Mesh* mesh() const;

 private:
  bool prepared_ = false;
};

}  // namespace gx
