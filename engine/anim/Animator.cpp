/*
 * Runs layered state machines over keyframed clips and writes the result onto an object and its
 * children. Evaluate advances each layer's clock, lets it take at most one transition, then
 * ApplyPose samples all layers into per-object poses and writes each object once. Layer states are
 * raw pointers into the controller held by playing_, so Play and Evaluate test Stale() before they
 * use layers_. The setters only change values_; the next Evaluate reads them, so a trigger stays
 * set until a transition uses it, it is reset, or the animator returns to its defaults.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gx {

namespace {
// Without a clip, or with a clip of no length, a state counts as fully played (1), so an exit time
// of 1 passes at once. Otherwise the result is not wrapped: 0.7 s into a 0.35 s clip gives 2.
float NormalizedFor(const AnimState* s, float time) {
  float len = s && s->clip ? s->clip->length : 0;
  return len > 0 ? time / len : 1.0f;
}

// Walks one child name per slash: "Panel/Title" finds Panel, then Title in it. An empty path never
// enters the loop and gives the root; a missing child ends the walk with null.
Transform* Resolve(Transform* root, const std::string& path) {
  Transform* t = root;
  size_t start = 0;
  while (t && start < path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    t = t->Find(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return t;
}

// Values written this frame for one object; later layers overwrite earlier ones.
struct Pose {
  // One slot per property, empty when nothing animates it. CameraZoom must stay the last
  // enumerator, or the array is too short for those after it.
  std::optional<float> v[static_cast<int>(AnimProperty::CameraZoom) + 1];
};

void ApplyTo(Transform* t, const Pose& p) {
  auto has = [&](AnimProperty a) { return p.v[static_cast<int>(a)].has_value(); };
  // A property without a sampled value falls back to the object's current one, so writing whole
  // vectors leaves the other axes as they were.
  auto get = [&](AnimProperty a, float cur) { return p.v[static_cast<int>(a)].value_or(cur); };
  using A = AnimProperty;
  Vector3& lp = t->localPosition;
  lp = {get(A::PositionX, lp.x), get(A::PositionY, lp.y), get(A::PositionZ, lp.z)};
  // Axes that are not animated are read back as Euler angles, so a rotation with no animated axis
  // is skipped rather than rewritten from them.
  if (has(A::RotationX) || has(A::RotationY) || has(A::RotationZ)) {
    Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({get(A::RotationX, e.x), get(A::RotationY, e.y), get(A::RotationZ, e.z)});
  }
  Vector3& ls = t->localScale;
  ls = {get(A::ScaleX, ls.x), get(A::ScaleY, ls.y), get(A::ScaleZ, ls.z)};
  GameObject* go = t->gameObject();
  if (has(A::ColorR) || has(A::ColorG) || has(A::ColorB) || has(A::ColorA))
    if (Graphic* g = go->GetComponent<Graphic>())
      g->color = {get(A::ColorR, g->color.r), get(A::ColorG, g->color.g), get(A::ColorB, g->color.b),
                  get(A::ColorA, g->color.a)};
  if (has(A::GroupAlpha))
    if (CanvasGroup* g = go->GetComponent<CanvasGroup>()) g->alpha = get(A::GroupAlpha, g->alpha);
  if (has(A::FillAmount))
    if (Image* i = go->GetComponent<Image>()) i->fillAmount = get(A::FillAmount, i->fillAmount);
  if (has(A::CameraZoom))
    if (Camera* c = go->GetComponent<Camera>()) c->orthographicZoom = get(A::CameraZoom, c->orthographicZoom);
  if (RectTransform* rt = AsRect(t)) {
    rt->anchoredPosition = {get(A::AnchoredX, rt->anchoredPosition.x), get(A::AnchoredY, rt->anchoredPosition.y)};
    rt->sizeDelta = {get(A::SizeX, rt->sizeDelta.x), get(A::SizeY, rt->sizeDelta.y)};
    if (has(A::AnchoredX) || has(A::AnchoredY)) rt->Apply();
  }
  // Last: switching an object off may end this animator's own frame.
  if (has(A::Active)) go->SetActive(get(A::Active, 1) > 0.5f);
}
}  // namespace

int Animator::layerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }

// The count is compared as well as the pointer, so an index into layers_ is also in range for
// controller->layers. With no controller and no layers this is false.
bool Animator::Stale() const { return playing_ != controller || layers_.size() != static_cast<size_t>(layerCount()); }

void Animator::ResetToDefaults() {
  // This may free the previous controller, so layers_, which points into it, must be rebuilt
  // before anything reads it.
  playing_ = controller;
  layers_.assign(controller ? controller->layers.size() : 0, {});
  values_.clear();
  if (!controller) return;
  // Triggers start unset whatever their defaultBool says.
  for (const AnimParameter& p : controller->parameters)
    values_[p.name] = p.type == AnimParameter::Type::Bool ? p.defaultBool : false;
  for (size_t i = 0; i < controller->layers.size(); ++i) {
    const AnimLayer& l = controller->layers[i];
    // An empty default name means the first state; a layer without states keeps null here, and
    // Evaluate skips it.
    const AnimState* s =
        l.defaultState.empty() ? (l.states.empty() ? nullptr : &l.states.front()) : l.Find(l.defaultState);
    layers_[i] = {s, 0};
  }
}

void Animator::OnEnable() {
  // When only the component was switched off, none of these tests holds and the layers go on from
  // where they stopped.
  if (!started_ || resetOnEnable_ || Stale()) ResetToDefaults();
  started_ = true;
  resetOnEnable_ = false;
}

void Animator::OnDisable() {
  // Only switching the object off starts the animation over; disabling the component pauses it.
  if (!gameObject()->activeInHierarchy()) resetOnEnable_ = true;
}

void Animator::LateUpdate() { Evaluate(Time::deltaTime()); }

// Unknown names are refused rather than added. values_ is filled by ResetToDefaults, so a
// parameter set before the first reset is refused too.
bool Animator::CheckParameter(const std::string& name, const char* op) const {
  if (values_.count(name)) return true;
  Log::Warning(std::string("Animator ") + op + ": parameter '" + name + "' does not exist on " + gameObject()->name);
  return false;
}

void Animator::SetTrigger(const std::string& n) {
  if (CheckParameter(n, "SetTrigger")) values_[n] = true;
}
void Animator::ResetTrigger(const std::string& n) {
  if (CheckParameter(n, "ResetTrigger")) values_[n] = false;
}
void Animator::SetBool(const std::string& n, bool v) {
  if (CheckParameter(n, "SetBool")) values_[n] = v;
}
bool Animator::GetBool(const std::string& n) const {
  auto it = values_.find(n);
  return it != values_.end() && it->second;
}
bool Animator::IsTriggerSet(const std::string& n) const { return GetBool(n); }

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (Stale()) ResetToDefaults();
  // Without a controller layers_ is empty by now, so the loop never reaches into it and the call
  // ends in the warning.
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layer >= 0 && static_cast<size_t>(layer) != i) continue;
    const AnimState* s = controller->layers[i].Find(state);
    if (!s) continue;
    float len = s->clip ? s->clip->length : 0;
    // Infinity is the default argument and stands for "no time given".
    if (std::isinf(normalizedTime) && layers_[i].state == s) return;  // already playing: go on
    // Normalized time becomes seconds: 0.5 of a 0.35 s clip starts at 0.175 s. No blend is passed,
    // so a running fade is dropped.
    Enter(i, s, std::isinf(normalizedTime) ? 0 : normalizedTime * len);
    return;
  }
  Log::Warning("Animator.Play: state '" + state + "' not found on " + gameObject()->name);
}

void Animator::Enter(size_t layer, const AnimState* s, float time, float blend) {
  LayerState& ls = layers_[layer];
  // Built apart from ls because the blend still needs the old state and time. Entering in the
  // middle of a fade blends from the newer state alone; the one already fading out is forgotten.
  LayerState next{s, time};
  if (blend > 0 && ls.state) {
    next.from = ls.state;
    next.fromTime = ls.time;
    next.fadeLength = blend;
  }
  ls = next;
}

// An empty list holds, which lets a transition depend on exit time alone. An unknown parameter
// reads as false.
bool Animator::ConditionsHold(const AnimTransition& t) const {
  for (const AnimCondition& c : t.conditions) {
    auto it = values_.find(c.parameter);
    bool v = it != values_.end() && it->second;
    if (v != c.value) return false;
  }
  return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  // A bad index or an empty layer gives the default info with an empty name. During a blend the
  // incoming state is the one reported.
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size() || !layers_[layer].state) return info;
  const LayerState& ls = layers_[layer];
  info.name = ls.state->name;
  info.length = ls.state->clip ? ls.state->clip->length : 0;
  info.normalizedTime = NormalizedFor(ls.state, ls.time);
  return info;
}

void Animator::Evaluate(float dt) {
  if (!controller) return;
  if (Stale()) ResetToDefaults();
  for (size_t i = 0; i < layers_.size(); ++i) {
    LayerState& ls = layers_[i];
    if (!ls.state) continue;
    ls.time += dt * speed * ls.state->speed;
    if (ls.from) {
      ls.fromTime += dt * speed * ls.from->speed;
      // The fade ignores the states' own speeds: a 0.2 s duration at animator speed 2 takes 0.1 s.
      ls.fade += dt * speed;
      if (ls.fade >= ls.fadeLength) ls.from = nullptr;
    }
    float after = NormalizedFor(ls.state, ls.time);
    // List order is priority: the first transition that passes every test wins.
    for (const AnimTransition& t : controller->layers[i].transitions) {
      bool anyState = t.from.empty();
      if (!anyState && t.from != ls.state->name) continue;
      if (anyState && !t.canTransitionToSelf && t.to == ls.state->name) continue;
      // The time is not wrapped, so on a looping clip an exit time of 1 stays passed after the
      // first play.
      if (t.hasExitTime && after < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      const AnimState* to = controller->layers[i].Find(t.to);
      if (!to) {
        Log::Warning("Animator: transition to unknown state '" + t.to + "' on " + gameObject()->name);
        continue;
      }
      // values_ is shared by the layers, so a trigger used here already reads as unset for the
      // later layers in this same call.
      for (const AnimCondition& c : t.conditions)
        if (const AnimParameter* p = controller->FindParameter(c.parameter);
            p && p->type == AnimParameter::Type::Trigger)
          values_[c.parameter] = false;
      // The time past the exit carries into the next state, so a chain of states keeps its rhythm.
      float carry =
          t.hasExitTime ? std::max(0.0f, ls.time - t.exitTime * (ls.state->clip ? ls.state->clip->length : 0)) : 0;
      // A 0.35 s state at 0.40 s with exit time 1 starts the next one at 0.05 s. Enter replaces
      // what ls refers to, so the loop must end here: `after` belongs to the old state.
      Enter(i, to, carry, t.duration);
      break;
    }
  }
  ApplyPose();
}

namespace {
// A looping clip wraps, 0.5 s in a 0.35 s clip reading at 0.15 s; any other holds its last frame.
// The layer's own clock keeps running past the end.
float ClipTime(const AnimationClip& clip, float time) {
  if (clip.length <= 0) return time;
  return clip.loop ? Mathf::Repeat(time, clip.length) : std::min(time, clip.length);
}
}  // namespace

void Animator::ApplyPose() {
  std::unordered_map<Transform*, Pose> poses;
  // Objects in the order first sampled, since the map's own order is unspecified.
  std::vector<Transform*> order;
  Transform* root = transform();
  auto sample = [&](const AnimState* st, float time, auto write) {
    if (!st || !st->clip) return;
    float t = ClipTime(*st->clip, time);
    for (const AnimCurve& c : st->clip->curves) {
      Transform* target = Resolve(root, c.path);
      if (!target) continue;
      auto [it, fresh] = poses.try_emplace(target);
      if (fresh) order.push_back(target);
      write(it->second.v[static_cast<int>(c.property)], c.property, c.Evaluate(t));
    }
  };
  for (const LayerState& ls : layers_) {
    if (!ls.from) {
      sample(ls.state, ls.time, [](std::optional<float>& slot, AnimProperty, float v) { slot = v; });
      continue;
    }
    // Blending: the old state's values first, then the new state's, mixed where both animate.
    float w = ls.fadeLength > 0 ? Mathf::Clamp01(ls.fade / ls.fadeLength) : 1;
    // Keyed by slot address, which stays valid because unordered_map does not move its elements
    // when it grows. It holds this layer's old values only, so lower layers are never mixed into
    // the fade.
    std::unordered_map<std::optional<float>*, float> fromValues;
    sample(ls.from, ls.fromTime, [&](std::optional<float>& slot, AnimProperty, float v) {
      slot = v;
      fromValues[&slot] = v;
    });
    sample(ls.state, ls.time, [&](std::optional<float>& slot, AnimProperty p, float v) {
      auto it = fromValues.find(&slot);
      // With 0.05 s of a 0.2 s fade done, w is 0.25 and 10 going to 20 gives 12.5. A property only
      // the new state animates takes its full value at once, and Active switches at once because a
      // flag has no halfway.
      slot = it == fromValues.end() || p == AnimProperty::Active ? v : Mathf::LerpUnclamped(it->second, v, w);
    });
  }
  // Writing waits until every layer is sampled, so an object switched off here cannot affect the
  // sampling.
  for (Transform* t : order) ApplyTo(t, poses[t]);
}

}  // namespace gx
