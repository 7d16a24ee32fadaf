// Builder of the slime list's delete confirmation in the main scene.
#pragma once

#include <functional>

namespace gx {

class GameObject;

namespace DeletePanelBuilder {
// Gives the panel's root; declining calls `setUIBlur(false)`.
GameObject* Build(GameObject* root, std::function<void(bool)> setUIBlur);
}  // namespace DeletePanelBuilder

}  // namespace gx
