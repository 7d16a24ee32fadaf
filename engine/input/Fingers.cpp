#include "engine/input/Fingers.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"

namespace gx {

namespace {
// Backend bookkeeping kept beside each finger of the public list.
struct Tracking {
  int64_t id = 0;
  bool bound = true;  // the backend's touch is still down; later events with its id land here
  bool newThisFrame = true;
  bool liftNextFrame = false;  // touched and released within one frame: it lifts a frame later
};

std::vector<Finger> g_fingers;
std::vector<Tracking> g_tracking;
std::function<bool(Vector2)> g_overUI;
int g_screenW = 0, g_screenH = 0;  // the screen's size at the last frame's start
Vector2 g_rescaled{1, 1};

int FindBound(int64_t id) {
  for (size_t i = 0; i < g_tracking.size(); ++i)
    if (g_tracking[i].bound && g_tracking[i].id == id) return static_cast<int>(i);
  return -1;
}

int LowestFreeIndex() {
  for (int n = 0;; ++n)
    if (std::none_of(g_fingers.begin(), g_fingers.end(), [n](const Finger& f) { return f.index == n; })) return n;
}

void Release(size_t i, bool canceled) {
  g_tracking[i].bound = false;
  g_fingers[i].canceled = canceled;
  // A tap that came and went between two frames still shows one frame of touch before it lifts.
  if (g_tracking[i].newThisFrame)
    g_tracking[i].liftNextFrame = true;
  else
    g_fingers[i].isTouching = false;
}
}  // namespace

std::span<Finger> Fingers::current() { return g_fingers; }
Vector2 Fingers::rescaledThisFrame() { return g_rescaled; }

void Fingers::SetOverUITest(std::function<bool(Vector2)> test) { g_overUI = std::move(test); }
Vector3 Fingers::ScreenToWorld(Vector2 screen, float distance) {
  if (Camera* camera = Camera::main()) return camera->ScreenToWorldPoint({screen.x, screen.y, distance});
  static bool warned = false;
  if (!warned) {
    Log::Warning("Fingers: no main camera to turn screen points into world points");
    warned = true;
  }
  return {screen.x, screen.y, distance};
}

Vector3 Finger::GetWorldPosition(float distance) const { return Fingers::ScreenToWorld(currentPos, distance); }
Vector3 Finger::GetLastWorldPosition(float distance) const { return Fingers::ScreenToWorld(lastPos, distance); }

namespace {
// Positions are screen pixels: a finger held while the render resolution changes keeps pointing
// at the same spot only when it moves with the screen (else a tap lands beside its button).
void FollowScreenSize() {
  g_rescaled = {1, 1};
  const int w = Screen::width(), h = Screen::height();
  if (g_screenW > 0 && g_screenH > 0 && w > 0 && h > 0 && (w != g_screenW || h != g_screenH)) {
    const Vector2 k{static_cast<float>(w) / static_cast<float>(g_screenW),
                    static_cast<float>(h) / static_cast<float>(g_screenH)};
    g_rescaled = k;
    auto scale = [k](Vector2& p) { p = {p.x * k.x, p.y * k.y}; };
    for (Finger& f : g_fingers) {
      scale(f.startPos);
      scale(f.lastPos);
      scale(f.currentPos);
      for (Vector2& p : f.pathThisFrame) scale(p);
    }
  }
  g_screenW = w, g_screenH = h;
}
}  // namespace

void Fingers::BeginFrame() {
  FollowScreenSize();
  for (size_t i = g_fingers.size(); i-- > 0;) {
    if (!g_fingers[i].isTouching) {
      g_fingers.erase(g_fingers.begin() + static_cast<std::ptrdiff_t>(i));
      g_tracking.erase(g_tracking.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (size_t i = 0; i < g_fingers.size(); ++i) {
    Finger& f = g_fingers[i];
    Tracking& t = g_tracking[i];
    f.wasTouching = f.isTouching;
    f.lastPos = f.currentPos;
    f.pathThisFrame.clear();
    t.newThisFrame = false;
    if (t.liftNextFrame) {
      f.isTouching = false;
      t.liftNextFrame = false;
    }
  }
}

namespace {
// Events come in the window's framebuffer pixels; at a lower render resolution the screen has fewer.
Vector2 ToScreenPixels(float x, float y) {
  const int nw = Display::nativeWidth(), nh = Display::nativeHeight();
  if (nw <= 0 || nh <= 0 || (nw == Screen::width() && nh == Screen::height())) return {x, y};
  return {x * static_cast<float>(Screen::width()) / static_cast<float>(nw),
          y * static_cast<float>(Screen::height()) / static_cast<float>(nh)};
}

// A frame keeps this many of a finger's positions; beyond that the newest replaces the last.
constexpr size_t kPathPoints = 256;

void MovedTo(Finger& f, Vector2 p) {
  f.currentPos = p;
  if (f.pathThisFrame.size() < kPathPoints)
    f.pathThisFrame.push_back(p);
  else
    f.pathThisFrame.back() = p;
}
}  // namespace

void Fingers::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  const Vector2 p = ToScreenPixels(e.x, e.y);
  int i = FindBound(e.finger);
  switch (e.type) {
    case T::FingerDown:
      if (i >= 0) {  // a repeated down of a touch we hold is a move
        MovedTo(g_fingers[static_cast<size_t>(i)], p);
        break;
      }
      g_fingers.push_back(Finger{.index = LowestFreeIndex(),
                                 .isTouching = true,
                                 .wasTouching = false,
                                 .startPos = p,
                                 .lastPos = p,
                                 .currentPos = p,
                                 .startedOverUI = g_overUI && g_overUI(p),
                                 .pathThisFrame = {p}});
      g_tracking.push_back(Tracking{.id = e.finger});
      break;
    case T::FingerMove:
      if (i >= 0) MovedTo(g_fingers[static_cast<size_t>(i)], p);
      break;
    case T::FingerUp:
    case T::FingerCancel:
      // The finger lifts where it was last seen: not every source gives an up its position.
      if (i >= 0) Release(static_cast<size_t>(i), e.type == T::FingerCancel);
      break;
    default: break;
  }
}

void Fingers::LiftAll() {
  for (size_t i = 0; i < g_tracking.size(); ++i)
    if (g_tracking[i].bound) Release(i, true);
}

void Fingers::Reset() {
  g_fingers.clear();
  g_tracking.clear();
  g_overUI = nullptr;
  g_screenW = g_screenH = 0;
  g_rescaled = {1, 1};
}

}  // namespace gx
