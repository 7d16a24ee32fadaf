// Builders of the shell's part of the main scene's interface. Each builds its objects under the
// main canvas with the interface kit and wires them into the controller.
#pragma once

namespace gx {

class GameObject;
class GameManager;
class SoundManager;

namespace ShellPanels {
// The main canvas with its safe-area root, the blur and the controller's canvas links. Returns
// the root every panel goes under.
GameObject* BuildMainCanvas(GameObject* canvasObject, GameManager& gm);
// Play-mode controls: the top-left buttons, the list and properties buttons, the offer buttons
// and the banner's backdrop.
void BuildHud(GameObject* root, GameManager& gm);
// The two wallet bars (the header over panels, the bottom one in play) in their group.
void BuildWalletBars(GameObject* root, GameManager& gm);
// The slime selection screen: title, mode and category tabs, the list with its containers.
void BuildSelectorPanel(GameObject* root, GameManager& gm);
// The settings panel; its switches drive `sound`.
void BuildSettingsPanel(GameObject* root, GameManager& gm, SoundManager* sound);
// The developer's gallery of panels, opened from the settings panel's hidden developer tools.
void BuildDevPanelGallery(GameObject* root, GameManager& gm, GameObject* settingsDevTools);
// The rating prompt: its stars, accept and later controls, the feedback panel and the blocker.
void BuildRatePrompt(GameObject* root, GameManager& gm);
void BuildStorePanel(GameObject* root, GameManager& gm);
// The spawn-boost and coin-gain offer panels.
void BuildOfferPanels(GameObject* root, GameManager& gm);
void BuildMessageDialog(GameObject* root, GameManager& gm);
// The reward moment over every panel (Celebration), for unlocked and newly made slimes.
void BuildCelebration(GameObject* root, GameManager& gm);
// The play screen's share sheet ("SharePanel"), opened by its share button.
void BuildSharePanel(GameObject* root, GameManager& gm);
}  // namespace ShellPanels

}  // namespace gx
