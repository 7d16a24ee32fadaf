// Opening and closing motions of panels, as animator controllers. A panel plays its opening
// state whenever it is switched on (the animator starts over) and its closing state on the close
// trigger; the code that closes it switches it off after the close has played.
#pragma once

#include <memory>
#include <string>

namespace gx {
class Animator;
struct AnimatorController;
class GameObject;
}  // namespace gx

namespace gx::ui {

// The one trigger that closes a popping panel.
inline constexpr const char* kCloseTrigger = "Close";
// A panel that pops in (scale and fade, with a little overshoot) and shrinks away on
// `kCloseTrigger`. `box` is the path of the animated child ("" the panel itself); a dim behind it
// fades along when `dim` is the path of one.
std::shared_ptr<const AnimatorController> PopController(const std::string& box = "", const std::string& dim = "");
// A panel that slides up from below the screen (`height` canvas units) and back down, playing
// the named states.
std::shared_ptr<const AnimatorController> SlideController(const std::string& openState, const std::string& closeState,
                                                          float height);
// Adds an animator with `controller`, and a canvas group on each object whose opacity it animates.
Animator* AddMotion(GameObject* panel, std::shared_ptr<const AnimatorController> controller);

}  // namespace gx::ui
