// The animation controller component: plays its controller's states on the object and its
// children. Each frame (after Update and the routines) it advances the current state of every
// layer by the game time, takes the first transition whose conditions hold (consuming the triggers
// it used), and writes the sampled clip values. Switching the object off and on again starts every
// layer over from its default state with the parameters at their defaults; switching only the
// component off pauses it. A transition switches at once, or blends over its duration. A controller
// put in place of another starts over from its default states.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace gx {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // whole plays plus the share of the current one
  float length = 0;          // seconds
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public ComponentOf<Animator> {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  // Plays a state from a normalized time (0 = its start). Without a time, a state that is already
  // playing goes on and any other starts from its beginning. Layer -1: the first layer that has it.
  void Play(const std::string& state, int layer = -1, float normalizedTime = -INFINITY);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const;

  // Advances by `dt` seconds and writes the pose (LateUpdate does it with the frame's time).
  void Evaluate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct LayerState {
    const AnimState* state = nullptr;
    float time = 0;                   // seconds into the state
    const AnimState* from = nullptr;  // the state blending out, during a transition with a duration
    float fromTime = 0;
    float fade = 0, fadeLength = 0;
  };
  void ResetToDefaults();
  bool Stale() const;  // the controller was replaced since the layers were set up
  bool CheckParameter(const std::string& name, const char* op) const;
  bool ConditionsHold(const AnimTransition& t) const;
  void Enter(size_t layer, const AnimState* s, float time, float blend = 0);
  void ApplyPose();

  std::vector<LayerState> layers_;
  // The controller the layers' states belong to, kept alive while they point into it.
  std::shared_ptr<const AnimatorController> playing_;
  std::map<std::string, bool> values_;  // triggers (set or not) and bools
  bool started_ = false;
  bool resetOnEnable_ = false;
};

}  // namespace gx
