// Packaged assets loaded by path ("Materials/Spot", "Textures/Goo.png"), relative to the packaged
// data folder, through typed loaders that the engine modules register. Loaded assets are cached;
// UnloadUnused() releases those nothing references any more.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace gx {

class Assets {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

  template <class T>
  static void RegisterLoader(Loader<T> loader) {
    Registry()[typeid(T)] = [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); };
  }
  // The cached asset, or a fresh load; null (and a warning from the loader) when it cannot be had.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
  }
  // Puts an asset made in code under a path (tests, generated assets).
  template <class T>
  static void Put(const std::string& path, std::shared_ptr<T> asset) {
    Cache()[{std::type_index(typeid(T)), path}] = std::move(asset);
  }
  static void UnloadUnused();
  static void Clear();
  static int cachedCount();

 private:
  using Erased = std::function<std::shared_ptr<void>(const std::string&)>;
  static std::map<std::type_index, Erased>& Registry();
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache();
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
};

}  // namespace gx
