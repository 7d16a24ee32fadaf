#include "game/create/CreatorAnimations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"

namespace gx {

namespace CreatorAnimations {

namespace {
constexpr const char* kIdle = "Idle";

// The bowl and the slime leave to the left, and at kAway come back in from the right.
constexpr float kAway = 0.36f;
// The camera's zoom while the bowl is away: the widest view of the opening.
constexpr float kWidestZoom = 1.12f;

// Across the screen: out to the left speeding up, back in from the right slowing down, past `x` by
// `overshoot` and back by `end`; a wider screen only makes it faster. Straight pieces at rising, then
// falling speeds: a smooth key would stop the motion at every key.
std::vector<Keyframe> Scroll(float x, float d, float overshoot, float end) {
  const float u = d / kScrollDistance;
  return {{0, x},         {0.1f, x - 1.2f * u}, {0.2f, x - 3.6f * u},  {0.3f, x - 8 * u},    {kAway, x - d},
          {kAway, x + d}, {0.44f, x + 6 * u},   {0.52f, x + 2.2f * u}, {0.6f, x + 0.4f * u}, {0.68f, x - overshoot},
          {end, x}};
}

std::shared_ptr<const AnimatorController> Idling(const char* name, const char* state,
                                                 std::shared_ptr<const AnimationClip> clip) {
  AnimatorController c;
  c.name = name;
  c.Layer().State(kIdle, nullptr).State(state, std::move(clip));
  return c.Share();
}
}  // namespace

// Timed from the opening's camera step; the bowl and the slime start 0.933 s later, so the camera
// leans in on the slime first, then pulls back while the bowl is away and settles as it lands.
std::shared_ptr<const AnimatorController> CameraController(Vector3 rest) {
  const Vector3 lean = rest + Vector3{0, -0.3f, 0}, follow = rest + Vector3{-0.6f, 0.2f, 0};
  auto clip = AnimationClip::Make(kCameraState, 1.9f)
                  .Zoom("", {{0, 1}, {0.85f, 0.9f}, {1.3f, kWidestZoom}, {1.8f, 1}})
                  .Position("", {{0, rest}, {0.85f, lean}, {1.25f, follow}, {1.8f, rest}})
                  .Rotation("", {{0, {0, 0, 0}}, {0.85f, {0, 0, -2.5f}}, {1.3f, {0, 0, 3}}, {1.8f, {0, 0, 0}}})
                  .Share();
  return Idling("MainCamera", kCameraState, clip);
}

float ScrollDistanceFor(const Camera& camera) {
  // Past the view's edge at its widest, with the sparkles (they come on with the bowl still away).
  const float halfWidth = camera.orthographicSize * camera.orthographicZoom * kWidestZoom * camera.aspect();
  // A tenth more: the last frame before the jump shows the bowl a little short of the full distance.
  return std::max(kScrollDistance, (halfWidth + kBowlOuterRadius + 1.2f) / 0.9f);
}

std::shared_ptr<const AnimatorController> BowlController(float distance) {
  const std::string sparkles = std::string(kCarrier) + "/" + kSparkles;
  const std::string streaks = std::string(kCarrier) + "/" + kStreaks;
  auto clip = AnimationClip::Make(kBowlState, 0.9f)
                  .Linear()
                  .Curve(kCarrier, AnimProperty::PositionX, Scroll(0, distance, 0.3f, 0.82f))
                  // A ring of sparkles comes round the arriving bowl, turns, and bursts out off the
                  // screen as it lands.
                  .Active(sparkles, {{0, false}, {kAway, true}})
                  .Scale(sparkles, {{kAway, {0.85f, 0.85f, 1}},
                                    {0.55f, {1.1f, 1.1f, 1}},
                                    {0.7f, {1.15f, 1.15f, 1}},
                                    {0.86f, {2.4f, 2.4f, 1}}})
                  .Linear()
                  .Rotation(sparkles, {{kAway, {0, 0, 0}}, {0.84f, {0, 0, -110}}})
                  // Speed streaks trail behind it and shrink into it as it slows down.
                  .Active(streaks, {{0, false}, {kAway, true}, {0.72f, false}})
                  .Smooth()
                  .Scale(streaks, {{kAway, {1.4f, 1, 1}}, {0.5f, {1, 1, 1}}, {0.7f, {0, 1, 1}}})
                  .Share();
  return Idling("SlimeBowl", kBowlState, clip);
}

// Rides with the bowl, stretched a little by the speed and squashed as it lands; back at its rest
// before the opening puts it there (0.8 s after it started).
std::shared_ptr<const AnimatorController> SlimeController(float distance) {
  auto clip = AnimationClip::Make(kSlimeState, 0.8f)
                  .Linear()
                  .Curve("", AnimProperty::PositionX, Scroll(kSlimeRest.x, distance, 0.45f, 0.78f))
                  .Smooth()
                  .Scale("", {{0, {1, 1, 1}},
                              {0.25f, {1.05f, 0.96f, 1}},
                              {0.5f, {1.05f, 0.96f, 1}},
                              {0.66f, {0.97f, 1.03f, 1}},
                              {0.78f, {1, 1, 1}}})
                  .Share();
  return Idling("Slime", kSlimeState, clip);
}

Animator* AddSwitchedOff(GameObject& go, std::shared_ptr<const AnimatorController> controller) {
  auto* a = go.AddComponent<Animator>();
  a->controller = std::move(controller);
  a->SetEnabled(false);
  return a;
}

}  // namespace CreatorAnimations

namespace {
void SwitchOff(GameObject* go) {
  if (Animator* a = go ? go->GetComponent<Animator>() : nullptr) a->SetEnabled(false);
}
}  // namespace

OpeningRig::OpeningRig(Camera* camera, GameObject* bowl, GameObject* slime)
    : camera_(camera), bowl_(bowl), slime_(slime) {
  if (camera) {
    cameraAt_ = camera->transform()->localPosition;
    cameraTurn_ = camera->transform()->localRotation;
    cameraZoom_ = camera->orthographicZoom;
  }
  if (slime) slimeScale_ = slime->transform()->localScale;
}

void OpeningRig::Play(GameObject* go, const char* state) {
  Animator* a = go ? go->GetComponent<Animator>() : nullptr;
  if (!a) return;
  a->SetEnabled(true);
  a->Play(state, -1, 0);
}

void OpeningRig::FitScrollToScreen() const {
  Camera* cam = camera_.get();
  if (!cam) return;
  const float d = CreatorAnimations::ScrollDistanceFor(*cam);
  if (Animator* a = bowl_ ? bowl_->GetComponent<Animator>() : nullptr)
    a->controller = CreatorAnimations::BowlController(d);
  if (Animator* a = slime_ ? slime_->GetComponent<Animator>() : nullptr)
    a->controller = CreatorAnimations::SlimeController(d);
}

void OpeningRig::StopSlime() const {
  GameObject* slime = slime_.get();
  if (!slime) return;
  SwitchOff(slime);
  slime->transform()->localPosition = CreatorAnimations::kSlimeRest;
  slime->transform()->localScale = slimeScale_;
}

void OpeningRig::StopCameraAndBowl() const {
  if (Camera* cam = camera_.get()) {
    SwitchOff(cam->gameObject());
    cam->transform()->localPosition = cameraAt_;
    cam->transform()->localRotation = cameraTurn_;
    cam->orthographicZoom = cameraZoom_;
  }
  GameObject* bowl = bowl_.get();
  if (!bowl) return;
  SwitchOff(bowl);
  if (bowl->transform()->childCount() == 0) return;
  Transform* carrier = bowl->transform()->GetChild(0);
  carrier->localPosition = {0, 0, 0};
  for (int i = 1; i <= 2 && i < carrier->childCount(); ++i) carrier->GetChild(i)->gameObject()->SetActive(false);
}

}  // namespace gx
