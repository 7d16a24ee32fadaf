// Builders of the creation mode's panels in the main scene: the creator with its help panel,
// mixer slider and save panel, and the colour wheel.
#pragma once

namespace gx {

class GameObject;
class GameManager;
class SoundManager;
struct UnlockLinks;

namespace CreatorPanels {
void BuildCreatorPanel(GameObject* root, GameManager& gm);
void BuildColorWheel(GameObject* root, GameManager& gm);
// The base and decoration lists inside the creator, with their two managers.
void BuildUnlockLists(GameObject* creator, GameManager& gm);
// The lists' links to the scene controller and the sounds; the scene adds the stage starts and the
// video, then hands them to both lists with their unlock dialogs (once those are built).
UnlockLinks UnlockLinksOf(GameManager& gm, SoundManager* sound);
void LinkUnlockLists(GameManager& gm, const UnlockLinks& links);
}  // namespace CreatorPanels

}  // namespace gx
