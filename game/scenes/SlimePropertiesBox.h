// The interface of the main scene so far: a canvas with the small slime properties box at the
// bottom, three labelled sliders for return force, tightness and finger strength.
#pragma once

namespace gx {

class Scene;
class Slider;
struct SlimeSceneLinks;

namespace SlimePropertiesBox {
struct Range {
  float min, max;
};
inline constexpr Range kReturnForce{0.05f, 1};
// Below about 1.05 the springs are slack: a crumpled sheet has nothing pulling it flat, and it
// stays crumpled even through the reset.
inline constexpr Range kTightness{1.05f, 1.4f};
inline constexpr Range kFingerStrength{0.1f, 1.2f};

// Builds the canvas and the box; the sliders go into `links`.
void Build(Scene& scene, SlimeSceneLinks& links);
}  // namespace SlimePropertiesBox

}  // namespace gx
