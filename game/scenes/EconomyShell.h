// The economy's place in the main scene: the controller object with the wallet and offers, the
// coins and gems on the slime, the wallet counters at the top, and the gift panel with its button.
#pragma once

namespace gx {

class GameObject;
class Scene;
class Transform;

namespace EconomyShell {
void Build(Scene& scene, GameObject* slime, Transform* canvas);
}

}  // namespace gx
