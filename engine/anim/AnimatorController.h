// What an animation controller knows: its parameters (triggers and bools), and layers of named
// states, each playing a clip, with transitions between them taken when their conditions hold
// (a trigger set, a bool with a given value) and, optionally, once the state played to an exit time.
// Later layers write over earlier ones where they animate the same property. A transition with a
// duration blends the two states' values over that time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace gx {

struct AnimParameter {
  enum class Type { Trigger, Bool };
  std::string name;
  Type type = Type::Trigger;
  bool defaultBool = false;
};

struct AnimCondition {
  std::string parameter;
  bool value = true;  // a trigger is "set"; a bool must equal this
};

struct AnimTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;                // normalized time of `from`
  bool canTransitionToSelf = false;  // any-state transitions only
  float duration = 0;                // seconds over which the old state blends into the new one
};

struct AnimState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: the state holds still
  float speed = 1;
};

struct AnimLayer {
  std::string name;
  std::vector<AnimState> states;
  std::string defaultState;  // the first state when empty
  std::vector<AnimTransition> transitions;

  const AnimState* Find(const std::string& state) const;
  AnimLayer& State(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  AnimLayer& Transition(AnimTransition t);
  // Shorthands: on trigger `trigger` go from `from` (empty: any state) to `to`.
  AnimLayer& OnTrigger(std::string from, std::string trigger, std::string to, float duration = 0);
  AnimLayer& OnBool(std::string from, std::string parameter, bool value, std::string to);
  // After `from` played to its end (or to `exitTime`), go to `to`.
  AnimLayer& After(std::string from, std::string to, float exitTime = 1);
};

struct AnimatorController {
  std::string name;
  std::vector<AnimParameter> parameters;
  std::vector<AnimLayer> layers;

  AnimatorController& Trigger(std::string name);
  AnimatorController& Bool(std::string name, bool defaultValue = false);
  AnimLayer& Layer(std::string name = "Base Layer");
  const AnimParameter* FindParameter(const std::string& n) const;
  std::shared_ptr<const AnimatorController> Share() const { return std::make_shared<AnimatorController>(*this); }
};

}  // namespace gx
