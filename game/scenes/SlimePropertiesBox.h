// The slime properties box of the main scene: three labelled sliders for return force, tightness
// and finger strength, in a panel the play screen's properties button opens.
#pragma once

namespace gx {

class GameObject;
class GameManager;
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

// Builds the box under `root`; the sliders go into the controller and `links`.
void Build(GameObject* root, GameManager& gm, SlimeSceneLinks& links);
}  // namespace SlimePropertiesBox

}  // namespace gx
