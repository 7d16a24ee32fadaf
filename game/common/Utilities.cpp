/*
 * Holds small helpers for frame-rate-independent smoothing, easing, partial vector edits, name
 * search through a transform tree and whole-file reading. The searches return null when nothing
 * matches, and a failed read returns an empty result.
 */
#include "game/common/Utilities.h"

#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gx {

float LerpTimeFactor(float changeRate, float refFPS, float deltaTime) {
  if (refFPS == -1.0f) refFPS = referenceFPS;
  if (deltaTime == -1.0f) deltaTime = Time::deltaTime();
  if (changeRate <= 0.0f) return 0.0f;
  // Above 1 the base below would be negative, and pow of that with a fractional exponent is not a
  // number.
  if (changeRate >= 1.0f) return 1.0f;
  // With a rate of 0.1 at 60 fps, a 1/60 s frame gives 0.1 and a 1/30 s frame 1 - 0.9^2 = 0.19,
  // the same as two short frames.
  return 1.0f - std::pow(1.0f - changeRate, refFPS * deltaTime);
}

Vector3 SetV3xyz(Vector3 v, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

Vector2 SetV2xy(Vector2 v, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(v.x), y.value_or(v.y)};
}

float EaseSigmoid(float t, float s, float c) {
  auto L = [&](float x) { return 1.0f / (1.0f + std::exp(-s * (x - c))); };
  // The raw curve misses its ends: for s = 10 and c = 0.5 it runs from about 0.0067 to 0.9933,
  // hence the rescaling.
  float l0 = L(0.0f), l1 = L(1.0f);
  // A flat curve (s = 0) has no range to rescale; its limit is the straight line.
  if (!(std::fabs(l1 - l0) > 1e-12f)) return t;
  return (L(t) - l0) / (l1 - l0);
}

namespace Utilities {

Transform* FindDeepChild(Transform* parent, std::string_view name) {
  // An empty name is refused, or it would match the first unnamed object.
  if (!parent || name.empty()) return nullptr;
  if (parent->gameObject()->name == name) return parent;
  for (Transform* c : parent->children())
    if (Transform* found = FindDeepChild(c, name)) return found;
  return nullptr;
}

GameObject* FindRootedObject(GameObject* object, std::string_view name) {
  if (!object) return nullptr;
  Transform* t = FindDeepChild(object->transform(), name);
  return t ? t->gameObject() : nullptr;
}

std::string CleanObjName(std::string_view name) {
  // Without a "(" find returns npos and the whole name is kept.
  std::string_view s = name.substr(0, name.find('('));
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return std::string(s);
}

std::vector<uint8_t> ReadDataFromFile(const std::string& fileName, size_t limit, bool* refused) {
  if (refused) *refused = false;
  std::string url = fileName;
  // rfind from position 0 is a prefix test, and it is case-sensitive.
  if (url.rfind("File:", 0) != 0 && url.rfind("jar:", 0) != 0) url = "File://" + url;
  auto request = FileRequest::Get(url, limit);
  request->Wait();
  if (!request->error().empty()) {
    // A missing file is the caller's to report; a refused or failed one is said here.
    if (Files::Exists(fileName) || Files::IsDirectory(fileName)) {
      Log::Warning(request->error());
      if (refused) *refused = true;
    }
    return {};
  }
  return request->bytes();
}

}  // namespace Utilities
}  // namespace gx
