// The glossy test sheet: a textured jelly sheet under a point light that ripples and dents as if
// pressed, streamed into a dynamic mesh every frame with fresh normals.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Mesh.h"

namespace gx {

class Texture2D;

class RipplingSheet : public ComponentOf<RipplingSheet> {
 public:
  int columns = 40, rows = 38;  // 1,520 vertices, the slime sheet's size
  float width = 5.2f, height = 5.2f;
  float amplitude = 0.22f;

  void Awake() override;
  void Update() override;
  // Positions for time t (also used by the benchmark and tests).
  void Shape(float t, std::vector<Vector3>& out) const;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Vector3> positions_;
};

namespace Demos {
void BuildSheet(Scene& scene);
// A grid sheet of columns × rows vertices facing −z (toward a camera at −z), clockwise triangles.
std::shared_ptr<Mesh> MakeSheetMesh(int columns, int rows, float width, float height);
// A marbled jelly picture made in code.
std::shared_ptr<Texture2D> MakeMarbleTexture(int size);
}  // namespace Demos

}  // namespace gx
