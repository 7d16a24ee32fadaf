/*
 * Builds clips as lists of keyframed curves and samples one curve at a given time. The chainable
 * methods turn a list of timed values into one curve per component, pass each through Curve and
 * return the clip itself. Curve sorts the keys, and the search in Evaluate relies on that order.
 * Linear, Step and Smooth set the easing that Curve stores, so they must be called before the
 * curve they are meant for.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace gx {

float AnimCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The checks above leave t strictly between the first and last
  // key times, so both it and it - 1 are inside the list.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float span = b.time - a.time;
  float u = span > 0 ? (t - a.time) / span : 1;
  switch (interp) {
    case Interp::Step: return a.value;
    case Interp::Linear: return a.value + (b.value - a.value) * u;
    // With keys (0, 0) and (0.2, 1), t = 0.05 gives u = 0.25: Linear returns 0.25, this returns
    // 0.0625 * 2.5, about 0.156.
    case Interp::Smooth: return a.value + (b.value - a.value) * (u * u * (3 - 2 * u));
  }
  return a.value;
}

AnimationClip AnimationClip::Make(std::string name, float length, bool loop) {
  AnimationClip c;
  c.name = std::move(name);
  c.length = length;
  c.loop = loop;
  return c;
}

AnimationClip& AnimationClip::Curve(const std::string& path, AnimProperty p, std::vector<Keyframe> keys) {
  // Stable, so keys sharing a time stay in the order given, which decides the values before and
  // after a jump.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // An active flag has no in-between, so its curve is stepped whatever next_ says. Other curves
  // take next_, which is not reset here and holds for later curves until changed.
  Interp interp = p == AnimProperty::Active ? Interp::Step : next_;
  curves.push_back({path, p, interp, std::move(keys)});
  return *this;
}

namespace {
template <class V, class F>
std::vector<Keyframe> Component(std::initializer_list<std::pair<float, V>> keys, F get) {
  std::vector<Keyframe> out;
  for (auto& [t, v] : keys) out.push_back({t, get(v)});
  return out;
}
}  // namespace

AnimationClip& AnimationClip::Vec3(const std::string& path, AnimProperty x,
                                   std::initializer_list<std::pair<float, Vector3>> k) {
  // Adds 0, 1 or 2 to the enum value, so x must be the first of three neighbouring X, Y, Z
  // enumerators; reordering AnimProperty would send values to the wrong properties.
  auto at = [x](int i) { return static_cast<AnimProperty>(static_cast<int>(x) + i); };
  Curve(path, at(0), Component(k, [](Vector3 v) { return v.x; }));
  Curve(path, at(1), Component(k, [](Vector3 v) { return v.y; }));
  return Curve(path, at(2), Component(k, [](Vector3 v) { return v.z; }));
}
AnimationClip& AnimationClip::Position(const std::string& path, std::initializer_list<std::pair<float, Vector3>> k) {
  return Vec3(path, AnimProperty::PositionX, k);
}
AnimationClip& AnimationClip::Rotation(const std::string& path, std::initializer_list<std::pair<float, Vector3>> k) {
  return Vec3(path, AnimProperty::RotationX, k);
}
AnimationClip& AnimationClip::Scale(const std::string& path, std::initializer_list<std::pair<float, Vector3>> k) {
  return Vec3(path, AnimProperty::ScaleX, k);
}

AnimationClip& AnimationClip::Tint(const std::string& path, std::initializer_list<std::pair<float, Color>> k) {
  Curve(path, AnimProperty::ColorR, Component(k, [](Color c) { return c.r; }));
  Curve(path, AnimProperty::ColorG, Component(k, [](Color c) { return c.g; }));
  Curve(path, AnimProperty::ColorB, Component(k, [](Color c) { return c.b; }));
  return Curve(path, AnimProperty::ColorA, Component(k, [](Color c) { return c.a; }));
}
AnimationClip& AnimationClip::Alpha(const std::string& path, std::initializer_list<std::pair<float, float>> k) {
  return Curve(path, AnimProperty::ColorA, Component(k, [](float v) { return v; }));
}
AnimationClip& AnimationClip::GroupAlpha(const std::string& path, std::initializer_list<std::pair<float, float>> k) {
  return Curve(path, AnimProperty::GroupAlpha, Component(k, [](float v) { return v; }));
}
AnimationClip& AnimationClip::Active(const std::string& path, std::initializer_list<std::pair<float, bool>> k) {
  // Keys hold floats, so the flag is stored as 1 or 0, either side of the 0.5 threshold used when
  // it is applied.
  return Curve(path, AnimProperty::Active, Component(k, [](bool v) { return v ? 1.0f : 0.0f; }));
}
AnimationClip& AnimationClip::Fill(const std::string& path, std::initializer_list<std::pair<float, float>> k) {
  return Curve(path, AnimProperty::FillAmount, Component(k, [](float v) { return v; }));
}
AnimationClip& AnimationClip::Anchored(const std::string& path, std::initializer_list<std::pair<float, Vector2>> k) {
  Curve(path, AnimProperty::AnchoredX, Component(k, [](Vector2 v) { return v.x; }));
  return Curve(path, AnimProperty::AnchoredY, Component(k, [](Vector2 v) { return v.y; }));
}
AnimationClip& AnimationClip::Size(const std::string& path, std::initializer_list<std::pair<float, Vector2>> k) {
  Curve(path, AnimProperty::SizeX, Component(k, [](Vector2 v) { return v.x; }));
  return Curve(path, AnimProperty::SizeY, Component(k, [](Vector2 v) { return v.y; }));
}

AnimationClip& AnimationClip::Zoom(const std::string& path, std::initializer_list<std::pair<float, float>> k) {
  return Curve(path, AnimProperty::CameraZoom, Component(k, [](float v) { return v; }));
}

}  // namespace gx
