// The interface of the main scene so far: a canvas with the small slime properties box at the
// bottom, three labelled sliders for return force, tightness and finger strength.
#pragma once

namespace gx {

class Scene;
class Slider;
struct SlimeSceneLinks;

namespace SlimePropertiesBox {
// Builds the canvas and the box; the sliders go into `links`.
void Build(Scene& scene, SlimeSceneLinks& links);
}  // namespace SlimePropertiesBox

}  // namespace gx
