// Builders of the economy's panels in the main scene: the four locked panels (creation base,
// decoration, coin slime, gem slime) and the gift panel with its wheel and daily gifts.
#pragma once

namespace gx {

class GameObject;
class GameManager;

namespace EconomyPanels {
void BuildLockedPanels(GameObject* root, GameManager& gm);
void BuildGiftPanel(GameObject* root, GameManager& gm);
}  // namespace EconomyPanels

}  // namespace gx
