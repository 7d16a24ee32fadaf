// Builders of the modes' parts of the main scene: the painter panel (its tools, colours, done
// panel and the painting tool set), the brush box with its sliders, and the mode tabs of the
// selection screen with the camera and painting contents.
#pragma once

#include "game/modes/ModesLinks.h"

namespace gx {

class GameObject;
class GameManager;

namespace ModesPanels {
void BuildPainterPanel(GameObject* root, GameManager& gm);
void BuildBrushBox(GameObject* root, GameManager& gm);
// The tabs the selection screen built get their selector; the camera content goes on `mainCamera`.
void FillModeTabs(GameManager& gm, GameObject* mainCamera);
// The camera mode's content in `container` and its DeviceCamera on the main camera's object.
void BuildCameraContent(GameObject* container, GameObject* mainCamera, const ModesLinks& links);
// What the modes reach of the scene controller.
ModesLinks LinksOf(GameManager& gm);
}  // namespace ModesPanels

}  // namespace gx
