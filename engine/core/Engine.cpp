/*
 * Drives each frame over a snapshot of the active scene's components, with hooks run around that
 * walk. Hooks of all phases share one list sorted by order, from which each phase picks its own.
 * Destroys and the pending scene load wait until the walk is over. The quit flag, screen size and
 * insets are program-wide values.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace gx {

// The frame walk's access to a component's start flag.
struct FrameWalk {
  static bool Started(const Component* c) { return c->started_; }
  static void Start(Component* c) {
    // Set before the call, so the component already counts as started while its own Start runs.
    c->started_ = true;
    c->Start();
  }
};

namespace {
struct Hook {
  FramePhase phase;
  int order;
  std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
  static std::vector<Hook> h;
  return h;
}
bool g_quit = false;

void RunHooks(FramePhase phase) {
  for (auto& h : Hooks())
    if (h.phase == phase) h.fn();
}

template <class F>
void ForEachActive(F f) {
  Scene* s = SceneManager::ActiveScene();
  if (!s) return;
  std::vector<Component*> comps;
  s->CollectActiveComponents(comps);
  for (Component* c : comps) f(c);
}

// These sizes are what Screen reports until the backend calls Set.
struct Size {
  int w = 540, h = 960;
  float dpi = 160;
} g_screen;
}  // namespace

void Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
  auto& h = Hooks();
  h.push_back({phase, order, std::move(hook)});
  // The sort is stable, so hooks of equal order run in the order they were added.
  std::stable_sort(h.begin(), h.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
}

void Engine::ClearHooks() { Hooks().clear(); }

void Engine::Frame(float realDelta) {
  Time::Advance(realDelta);
  SceneManager::SetInFrame(true);
  RunHooks(FramePhase::Input);

  // The walk uses the components present at its start; objects made meanwhile join next frame.
  Scene* scene = SceneManager::ActiveScene();
  std::vector<Component*> comps;
  if (scene) scene->CollectActiveComponents(comps);
  // Tokens are shared and stay readable after their component is gone, so live() looks at the
  // token before it touches the raw pointer.
  std::vector<std::shared_ptr<ObjectToken>> alive;
  alive.reserve(comps.size());
  for (Component* c : comps) alive.push_back(c->token());
  auto live = [&](size_t i) { return alive[i]->object != nullptr && comps[i]->isActiveAndEnabled(); };

  for (size_t i = 0; i < comps.size(); ++i)
    if (live(i) && !FrameWalk::Started(comps[i])) FrameWalk::Start(comps[i]);
  // A component that was disabled at its turn above and enabled by a later Start has not started
  // yet; it waits for the next frame.
  for (size_t i = 0; i < comps.size(); ++i)
    if (live(i) && FrameWalk::Started(comps[i])) comps[i]->Update();
  Routines::ResumeAfterUpdate();
  for (size_t i = 0; i < comps.size(); ++i)
    if (live(i) && FrameWalk::Started(comps[i])) comps[i]->LateUpdate();

  RunHooks(FramePhase::Render);
  Routines::ResumeEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  if (Scene* s = SceneManager::ActiveScene()) s->ApplyDestroys();
  SceneManager::SetInFrame(false);
  SceneManager::ApplyPendingLoad();
}

void Engine::SendApplicationFocus(bool hasFocus) {
  ForEachActive([&](Component* c) { c->OnApplicationFocus(hasFocus); });
}
void Engine::SendApplicationQuit() {
  ForEachActive([](Component* c) { c->OnApplicationQuit(); });
}
void Engine::Quit() { g_quit = true; }
bool Engine::quitRequested() { return g_quit; }
void Engine::ResetQuit() { g_quit = false; }

int Screen::width() { return g_screen.w; }
int Screen::height() { return g_screen.h; }
float Screen::dpi() { return g_screen.dpi; }
void Screen::Set(int w, int h, float dpi) { g_screen = {w, h, dpi}; }

namespace {
Screen::Insets g_safe;
}
Screen::Insets Screen::safeInsets() { return g_safe; }
void Screen::SetSafeInsets(Insets insets) { g_safe = insets; }

}  // namespace gx
