// The start-up scene "Intro": the splash (logo, a soft animated slime, the loading meter), the play
// button, the consent and permission boxes, the white fade and the camera permission request.
#pragma once

namespace gx {

class Scene;

namespace IntroScene {
inline constexpr const char* kName = "Intro";
void Register();
void Build(Scene& scene);
}  // namespace IntroScene

}  // namespace gx
