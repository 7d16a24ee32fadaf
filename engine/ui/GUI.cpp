/*
 * Lets components draw and poll press areas from plain function calls, with no objects kept
 * between frames. RunPass points a shared state at the batch and calls each OnGUI in turn; the
 * drawing calls write through that state, flipping rectangles to y up. Presses are read from the
 * fingers EventSystem holds.
 */
#include "engine/ui/GUI.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/EventSystem.h"

namespace gx {

namespace {
struct PassState {
  UIBatch* batch = nullptr;
  Color color = Color::white();
  Vector2 mouse;
};
PassState& P() {
  static PassState s;
  return s;
}
float H() { return static_cast<float>(Screen::height()); }
// GUI rectangle (top left, y down) to screen pixels (bottom left, y up).
Rect ToScreen(const Rect& r) { return Rect(r.x, H() - r.y - r.height, r.width, r.height); }
// Its own inverse: on a screen 1920 high, y = 100 becomes 1820, and 1820 becomes 100.
Vector2 ToGUI(Vector2 p) { return {p.x, H() - p.y}; }
bool Inside(const Rect& r, Vector2 p) {
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}
}  // namespace

namespace GUI {

Color color() { return P().color; }
void SetColor(Color c) { P().color = c; }
Vector2 mousePosition() { return P().mouse; }

void DrawTexture(Rect position, const Texture* texture, ScaleMode mode, bool, float imageAspect) {
  PassState& s = P();
  // The batch is set only while RunPass runs, so a call from elsewhere draws nothing.
  if (!s.batch || position.width <= 0 || position.height <= 0) return;
  float aspect = imageAspect;
  if (aspect <= 0)
    aspect = texture && texture->height() > 0
                 ? static_cast<float>(texture->width()) / static_cast<float>(texture->height())
                 : 1.0f;
  float rectAspect = position.width / position.height;
  Rect r = position, uv(0, 0, 1, 1);
  if (mode == ScaleMode::ScaleToFit) {
    // A square picture in a 400 x 200 rectangle has 2 > 1: it is drawn 200 wide, moved in by 100.
    if (rectAspect > aspect) {
      float w = position.height * aspect;
      r = Rect(position.x + (position.width - w) * 0.5f, position.y, w, position.height);
    } else {
      float h = position.width / aspect;
      r = Rect(position.x, position.y + (position.height - h) * 0.5f, position.width, h);
    }
  } else if (mode == ScaleMode::ScaleAndCrop) {
    // For the same square picture v = 0.5, so the full width shows with rows 0.25 to 0.75.
    if (rectAspect > aspect) {
      float v = aspect / rectAspect;
      uv = Rect(0, (1 - v) * 0.5f, 1, v);
    } else {
      float u = rectAspect / aspect;
      uv = Rect((1 - u) * 0.5f, 0, u, 1);
    }
  }
  UIMeshWriter w(*s.batch, Matrix4x4::identity(), 1, nullptr);
  w.SetTexture(texture);
  w.RectQuad(ToScreen(r), uv, s.color);
}

bool RepeatButton(Rect position, const std::string&) {
  PassState& s = P();
  if (s.batch && s.color.a > 0) {
    UIMeshWriter w(*s.batch, Matrix4x4::identity(), 1, nullptr);
    w.RectQuad(ToScreen(position), Rect(0, 0, 1, 1), s.color);
  }
  for (const auto& [id, e] : EventSystem::Pointers()) {
    Vector2 press = ToGUI(e.pressPosition), now = ToGUI(e.position);
    // Both points must be inside: sliding out stops the press, sliding back resumes it, and a
    // finger that went down elsewhere doesn't count.
    if (Inside(position, press) && Inside(position, now)) {
      s.mouse = now;
      return true;
    }
  }
  return false;
}

}  // namespace GUI

namespace ImmediateGUI {

void RunPass(UIBatch& out) {
  PassState& s = P();
  s.batch = &out;
  Scene* scene = SceneManager::ActiveScene();
  if (scene) {
    std::vector<Component*> comps;
    scene->CollectActiveComponents(comps);
    for (Component* c : comps) {
      auto* g = dynamic_cast<IImmediateGUI*>(c);
      // The list is gathered before the first OnGUI, which may switch off a later component, so
      // the state is tested right before each call.
      if (!g || !c->isActiveAndEnabled()) continue;
      // Reset for each component, so a tint set in one OnGUI doesn't leak into the next.
      s.color = Color::white();
      g->OnGUI();
    }
  }
  s.batch = nullptr;
  s.color = Color::white();
}

}  // namespace ImmediateGUI

}  // namespace gx
