// The two locked-slime panels (coins, gems): the slime's icon, its price, a buy button, a button
// that unlocks for a video, and a close button.
#pragma once

#include <string>

namespace gx {
class GameObject;
class Scene;
class Transform;

namespace SlimeLockedPanels {
GameObject* Build(Scene& scene, Transform* canvas, const std::string& name, bool gems);
}
}  // namespace gx
