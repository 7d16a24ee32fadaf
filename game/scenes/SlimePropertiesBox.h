// The slime properties box of the main scene: three labelled sliders for return force, tightness
// and finger strength, in a panel the play screen's properties button opens.
#pragma once

namespace gx {

class GameObject;
class GameManager;
struct SlimeSceneLinks;

namespace SlimePropertiesBox {
// Builds the box under `root`; the sliders go into the controller and `links`.
void Build(GameObject* root, GameManager& gm, SlimeSceneLinks& links);
}  // namespace SlimePropertiesBox

}  // namespace gx
