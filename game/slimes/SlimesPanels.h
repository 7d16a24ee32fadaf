// Builders of the slime list's panels in the main scene.
#pragma once

#include <functional>

namespace gx {

class GameObject;
class SlimeImport;

namespace SlimesPanels {
// The delete confirmation; gives its root. Declining calls `setUIBlur(false)`.
GameObject* BuildDeletePanel(GameObject* root, std::function<void(bool)> setUIBlur);
// The panel that offers a received slime: its name, "Keep it" and "No thanks". It sits low on the
// screen without a dim, so the slime it offers stays in view in the bowl.
void BuildImportPanel(GameObject* root, SlimeImport& offer);
}  // namespace SlimesPanels

}  // namespace gx
