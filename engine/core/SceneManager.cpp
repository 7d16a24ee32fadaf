/*
 * Keeps the scene builders by name, the active scene and the template store in one static state. A
 * load asked for during a frame is only noted, and ApplyPendingLoad carries it out.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace gx::SceneManager {
namespace {
struct State {
  std::map<std::string, Builder> builders;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> templates;
  std::string pending;
  bool inFrame = false;
};
State& S() {
  static State s;
  return s;
}
void LoadNow(const std::string& name) {
  State& s = S();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name");
    return;
  }
  // Done after the name check, so an unknown name leaves the current scene running.
  s.active.reset();  // the old scene's objects get OnDisable/OnDestroy first
  s.active = std::make_unique<Scene>(name);
  s.active->BeginBuild();
  // The scene is already the active one here, so NewGameObject works inside a builder.
  it->second(*s.active);
  s.active->EndBuild();
}
}  // namespace

void Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool HasScene(const std::string& name) { return S().builders.count(name) > 0; }

void LoadScene(const std::string& name) {
  if (S().inFrame)
    S().pending = name;
  else
    LoadNow(name);
}

Scene* ActiveScene() { return S().active.get(); }

Scene& Templates() {
  if (!S().templates) S().templates = std::make_unique<Scene>("templates", false);
  return *S().templates;
}

void SetInFrame(bool inFrame) { S().inFrame = inFrame; }

void ApplyPendingLoad() {
  std::string name = std::move(S().pending);
  // Cleared before loading, so a request made during the load isn't lost.
  S().pending.clear();
  if (!name.empty()) LoadNow(name);
}

void UnloadAll() {
  S().active.reset();
  S().templates.reset();
  S().pending.clear();
}

}  // namespace gx::SceneManager
