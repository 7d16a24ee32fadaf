// Builder of the slime list's delete confirmation in the main scene.
#pragma once

namespace gx {

class GameObject;
class GameManager;

namespace DeletePanelBuilder {
void Build(GameObject* root, GameManager& gm);
}

}  // namespace gx
