// The tutorial's help finger: a pointing hand whose fingertip is the finger object's spot (the
// slime reads the object's position and z-scale), a soft ring under the tip while it presses, and a
// short "drag me" hint that follows the hand. All of it hides with the tutorial overlay.
#pragma once

namespace gx {

class GameObject;
class Scene;
class Transform;

namespace HelpFinger {
// Builds "HelpFinger" under `helper` on the given layer (one the icon camera leaves out) and returns it.
GameObject* Build(Scene& scene, Transform* helper, int layer);
}  // namespace HelpFinger

}  // namespace gx
