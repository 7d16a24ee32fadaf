// Builders of the slime list's panels in the main scene.
#pragma once

#include <functional>

namespace gx {

class GameObject;

namespace SlimesPanels {
// The delete confirmation; gives its root. Declining calls `setUIBlur(false)`.
GameObject* BuildDeletePanel(GameObject* root, std::function<void(bool)> setUIBlur);
}  // namespace SlimesPanels

}  // namespace gx
