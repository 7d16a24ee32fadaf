// The selection screen of the main scene until the scene controller's shell holds it: a button that
// opens it, the category tabs, the list, the delete and locked-slime panels, a message box, and the
// list and unlocking wired to the wallet.
#pragma once

namespace gx {
class GameObject;
class Scene;
struct SlimeSceneLinks;

namespace SlimeListSetup {
void Build(Scene& scene, GameObject* slime, SlimeSceneLinks& links);
}
}  // namespace gx
