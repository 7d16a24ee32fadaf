// Builders of the creation mode's panels in the main scene: the creator with its help panel,
// mixer slider and save panel, and the colour wheel.
#pragma once

namespace gx {

class GameObject;
class GameManager;

namespace CreatorPanels {
void BuildCreatorPanel(GameObject* root, GameManager& gm);
void BuildColorWheel(GameObject* root, GameManager& gm);
// The base and decoration lists inside the creator, with their two managers.
void BuildUnlockLists(GameObject* creator, GameManager& gm);
}  // namespace CreatorPanels

}  // namespace gx
