// Draws the ParticleEmitter of its object through the renderer: after the frame's updates its
// particles become quads facing a camera, written into a dynamic mesh of the object (a MeshFilter
// and MeshRenderer it adds when missing) and drawn with the unlit transparent shader. An emitter
// without a ParticleRenderer simulates but is not seen.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/fx/ParticleQuads.h"

namespace gx {

class Camera;
class Material;

class ParticleRenderer : public ComponentOf<ParticleRenderer> {
 public:
  // The particles' material; none: a shared soft round dot on the unlit transparent shader.
  std::shared_ptr<Material> material;
  // The camera the quads face; none: the main camera.
  Ref<Camera> camera;

  ParticleRenderer() = default;
  ParticleRenderer(const ParticleRenderer& o)
      : ComponentOf<ParticleRenderer>(o), material(o.material), camera(o.camera) {}

  void Awake() override;
  void LateUpdate() override;
  void RemapRefs(CloneMap& map) override { map(camera); }

  static std::shared_ptr<Material> DefaultMaterial();

 private:
  ParticleQuads quads_;
  std::vector<Vector3> positions_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
};

}  // namespace gx
