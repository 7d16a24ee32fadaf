/*
 * Builds layers and controllers through chained calls and looks their parts up by name. The
 * shorthands for triggers, bools and exit times fill in an AnimTransition and hand it to
 * Transition, which appends it without checking that the named states exist. Lookups return the
 * first match in the order things were added.
 */
#include "engine/anim/AnimatorController.h"

namespace gx {

// The pointer leads into the states vector, so it holds only until a state is added.
const AnimState* AnimLayer::Find(const std::string& state) const {
  for (const AnimState& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

AnimLayer& AnimLayer::State(std::string n, std::shared_ptr<const AnimationClip> clip, float speed) {
  states.push_back({std::move(n), std::move(clip), speed});
  return *this;
}

AnimLayer& AnimLayer::Transition(AnimTransition t) {
  transitions.push_back(std::move(t));
  return *this;
}

AnimLayer& AnimLayer::OnTrigger(std::string from, std::string trigger, std::string to, float duration) {
  AnimTransition t;
  t.duration = duration;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions.push_back({std::move(trigger), true});
  return Transition(std::move(t));
}

AnimLayer& AnimLayer::OnBool(std::string from, std::string parameter, bool value, std::string to) {
  AnimTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions.push_back({std::move(parameter), value});
  return Transition(std::move(t));
}

// No condition is added, so the exit time alone gates it: 0.5 means half a play.
AnimLayer& AnimLayer::After(std::string from, std::string to, float exitTime) {
  AnimTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  return Transition(std::move(t));
}

AnimatorController& AnimatorController::Trigger(std::string n) {
  parameters.push_back({std::move(n), AnimParameter::Type::Trigger, false});
  return *this;
}

AnimatorController& AnimatorController::Bool(std::string n, bool defaultValue) {
  parameters.push_back({std::move(n), AnimParameter::Type::Bool, defaultValue});
  return *this;
}

// A known name returns the existing layer. Adding a new one may move the others, so finish with
// one returned reference before adding the next layer.
AnimLayer& AnimatorController::Layer(std::string n) {
  for (AnimLayer& l : layers)
    if (l.name == n) return l;
  layers.push_back({});
  layers.back().name = std::move(n);
  return layers.back();
}

const AnimParameter* AnimatorController::FindParameter(const std::string& n) const {
  for (const AnimParameter& p : parameters)
    if (p.name == n) return &p;
  return nullptr;
}

}  // namespace gx
