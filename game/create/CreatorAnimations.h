// The animations of creation mode's opening, made in code: the main camera leans in on the slime
// and pulls back, the bowl whooshes out to the left and a fresh one slides in from the right with
// sparkles and speed streaks, and the slime rides out and back with it. Each controller idles until
// the opening plays its state; the scene adds the animators switched off.
//
// OpeningRig is what the opening moves, and where each thing rests for the stages: taken before the
// animations play and put back when they stop, however the opening ends.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gx {

class Animator;
struct AnimatorController;
class Camera;
class GameObject;
class Transform;

namespace CreatorAnimations {

inline constexpr const char* kCameraState = "CameraCreatorPanelAnim";
inline constexpr const char* kBowlState = "BowlScroll";
inline constexpr const char* kSlimeState = "SlimeScrollAndReturn";

// The bowl's first child, which the bowl's clip slides, and that child's second and third children,
// shown only while it slides.
inline constexpr const char* kCarrier = "BowlCarrier";
inline constexpr const char* kSparkles = "CarrierSparkles";
inline constexpr const char* kStreaks = "CarrierStreaks";

// Where the slime rests in the bowl: the start of the base's pour path.
inline constexpr Vector3 kSlimeRest{0, 0, 0};
// How far the bowl and the slime travel out to each side: past the edge of any portrait screen.
inline constexpr float kScrollDistance = 13;
// The bowl's radius to the outside of its rim, world units.
inline constexpr float kBowlOuterRadius = 5.15f;

std::shared_ptr<const AnimatorController> CameraController(Vector3 rest);
std::shared_ptr<const AnimatorController> BowlController(float distance = kScrollDistance);
std::shared_ptr<const AnimatorController> SlimeController(float distance = kScrollDistance);
// The travel that takes the bowl out of this camera's view, however wide the screen.
float ScrollDistanceFor(const Camera& camera);

// An animator with `controller` on `go`, switched off until the opening plays it.
Animator* AddSwitchedOff(GameObject& go, std::shared_ptr<const AnimatorController> controller);

}  // namespace CreatorAnimations

class OpeningRig {
 public:
  OpeningRig(Camera* camera, GameObject* bowl, GameObject* slime);

  // Switches the object's animator on and plays its state from the start.
  static void Play(GameObject* go, const char* state);
  // Gives the bowl and the slime the travel the screen needs (a wide one needs more).
  void FitScrollToScreen() const;
  // The slime's animator off, the slime at its rest.
  void StopSlime() const;
  // The camera's and the bowl's animators off: the camera as it was taken, the carrier at the
  // bowl's centre, its two props off.
  void StopCameraAndBowl() const;
  void StopAll() const {
    StopSlime();
    StopCameraAndBowl();
  }

 private:
  Ref<Camera> camera_;
  Ref<GameObject> bowl_, slime_;
  Vector3 cameraAt_;
  Quaternion cameraTurn_;
  float cameraZoom_ = 1;
  Vector3 slimeScale_{1, 1, 1};
};

}  // namespace gx
