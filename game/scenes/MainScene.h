// The main scene "Main": the slime in its bowl seen from above, its lights, and the tutorial
// overlay. Every scene reference the slime needs is wired here.
#pragma once

#include <string>

namespace gx {

class Scene;

namespace MainScene {
inline constexpr const char* kName = "Main";
// Registers the builder with SceneManager under "Main".
void Register();
void Build(Scene& scene);
}  // namespace MainScene

}  // namespace gx
