// Puts the selection list, unlocking and the advert controller into the main scene: the list's
// templates, category titles and the missing "Special" container inside the selection screen, the
// category tabs, the scroll-to-top sweep, and every call into the scene controller, wallet and sounds.
#pragma once

namespace gx {
class GameManager;
class GameObject;
class Scene;
struct SlimeSceneLinks;

namespace SlimeListSetup {
void Build(Scene& scene, GameObject* slime, SlimeSceneLinks& links, GameManager& gm);
}
}  // namespace gx
