/*
 * Looks up a keyed curve by scanning for the first key at or after t and blending from the key
 * before it; both Evaluate overloads share this search.
 */
#include "engine/fx/LifeCurves.h"

namespace gx {

namespace {
template <class K, class V, class Lerp>
V EvaluateKeys(const std::vector<K>& keys, float t, V none, V K::*field, Lerp lerp) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return keys.front().*field;
  for (size_t i = 1; i < keys.size(); ++i) {
    const K& a = keys[i - 1];
    const K& b = keys[i];
    // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.25.
    if (t <= b.time) return b.time > a.time ? lerp(a.*field, b.*field, (t - a.time) / (b.time - a.time)) : b.*field;
  }
  return keys.back().*field;
}
}  // namespace

Color Evaluate(const std::vector<ColorKey>& keys, float t) {
  return EvaluateKeys(keys, t, Color::white(), &ColorKey::color,
                      [](Color a, Color b, float s) { return Color::Lerp(a, b, s); });
}

float Evaluate(const std::vector<FloatKey>& keys, float t) {
  return EvaluateKeys(keys, t, 1.0f, &FloatKey::value, [](float a, float b, float s) { return Mathf::Lerp(a, b, s); });
}

}  // namespace gx
