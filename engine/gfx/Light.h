// Lights (point and directional) and the scene's ambient light. A point light shines from its
// object's position up to `range`; a directional light along its object's +z.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace gx {

enum class LightType { Directional, Point };

class Light : public ComponentOf<Light> {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  int cullingMask = LayerMask::Everything;

  Light() = default;
  explicit Light(LightType t) : type(t) {}
  Light(const Light& o)
      : ComponentOf<Light>(o),
        type(o.type),
        color(o.color),
        intensity(o.intensity),
        range(o.range),
        cullingMask(o.cullingMask) {}
  ~Light() override;

  void OnEnable() override;
  void OnDisable() override;
  // Enabled lights of running scenes, in enabling order.
  static const std::vector<Light*>& all();

 private:
  bool registered_ = false;
};

// Process-wide lighting of the scene.
namespace RenderSettings {
inline Color ambientLight{0.2f, 0.2f, 0.22f, 1.0f};
}

}  // namespace gx
