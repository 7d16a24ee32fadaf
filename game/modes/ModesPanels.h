// Builders of painting mode's panels in the main scene: the painter's controls and the brush box.
#pragma once

namespace gx {

class GameObject;
class GameManager;

namespace ModesPanels {
void BuildPainterPanel(GameObject* root, GameManager& gm);
void BuildBrushBox(GameObject* root, GameManager& gm);
}  // namespace ModesPanels

}  // namespace gx
