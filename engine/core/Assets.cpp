/*
 * Finds assets by type and path in one shared cache, and on a miss asks the loader registered for
 * that type. Both tables are built on first use, so registration does not depend on the order of
 * static initialisation.
 */
#include "engine/core/Assets.h"

#include "engine/core/Log.h"

namespace gx {

std::map<std::type_index, Assets::Erased>& Assets::Registry() {
  static std::map<std::type_index, Erased> r;
  return r;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Assets::Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> c;
  return c;
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, const std::string& path) {
  auto key = std::make_pair(type, path);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto loader = Registry().find(type);
  if (loader == Registry().end()) {
    Log::Error("No loader for assets of type " + std::string(type.name()) + " (asked for '" + path + "')");
    return nullptr;
  }
  std::shared_ptr<void> a = loader->second(path);
  // A failed load is not remembered, so the next request runs the loader again.
  if (a) cache[key] = a;
  return a;
}

void Assets::UnloadUnused() {
  // An asset may hold others (a material its textures): repeat until nothing more is released.
  for (bool released = true; released;) {
    released = false;
    for (auto it = Cache().begin(); it != Cache().end();) {
      // A count of 1 means only the cache holds the asset.
      if (it->second.use_count() == 1) {
        it = Cache().erase(it);
        released = true;
      } else {
        ++it;
      }
    }
  }
}

void Assets::Clear() { Cache().clear(); }
int Assets::cachedCount() { return static_cast<int>(Cache().size()); }

}  // namespace gx
