// Small helpers shared by the whole game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace gx {

// Reference frame rate for LerpTimeFactor's default: 60 at start, 30 once the slime has started.
inline float referenceFPS = 60.0f;

// Share of a gap to close this frame: 1 - (1 - changeRate)^(refFPS * deltaTime).
// -1 for refFPS or deltaTime takes referenceFPS and the current frame's duration.
float LerpTimeFactor(float changeRate, float refFPS = -1.0f, float deltaTime = -1.0f);

// The vector with each component replaced where an argument is given.
Vector3 SetV3xyz(Vector3 v, std::optional<float> x = {}, std::optional<float> y = {}, std::optional<float> z = {});
Vector2 SetV2xy(Vector2 v, std::optional<float> x = {}, std::optional<float> y = {});

// Logistic curve of steepness s centred at c, rescaled so that 0 -> 0 and 1 -> 1.
float EaseSigmoid(float t, float s, float c);

namespace Utilities {
// Depth first: the object itself, then each child's subtree in child order; inactive ones too.
Transform* FindDeepChild(Transform* parent, std::string_view name);
GameObject* FindRootedObject(GameObject* object, std::string_view name);
// The component of that object, if both are there.
template <class T>
T* FindRootedComponent(GameObject* object, std::string_view name) {
  GameObject* go = FindRootedObject(object, name);
  return go ? go->GetComponent<T>() : nullptr;
}
// The text before the first "(", trimmed: "Star (Clone)" -> "Star".
std::string CleanObjName(std::string_view name);
// A whole local or packaged file, read synchronously; empty when it is missing, and (with one
// warning, and `*refused` set) when it is there but unusable: not a regular file, above `limit`
// bytes, unreadable.
std::vector<uint8_t> ReadDataFromFile(const std::string& fileName, size_t limit = Files::kAssetLimit,
                                      bool* refused = nullptr);
}  // namespace Utilities

}  // namespace gx
