/*
 * Starts the sweep as a routine when the panel is enabled, while Update keeps asking for the
 * banner to be hidden and looks for a press inside the panel's rectangle. SweepStep only computes
 * the next offset; Sweep applies it to the content, one step a frame.
 */
#include "game/shell/SetViewportTop.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Fingers.h"
#include "engine/ui/ScrollRect.h"

namespace gx {

// From 2000 it takes 17 steps of 80 down to 640, 11 of 50 to 90 and 5 of 20 to -10, which makes
// 33. The last step may pass the top, so Sweep sets 0 itself afterwards.
bool SetViewportTop::SweepStep(float& y) {
  if (y >= 700)
    y -= 80;
  else if (y >= 100)
    y -= 50;
  else if (y >= 10)
    y -= 20;
  else if (y >= 0.02f)
    y -= 1.01f;
  else
    return false;
  return true;
}

void SetViewportTop::HideBanner() { CallShell(shell, &ShellLinks::HideBanner); }

void SetViewportTop::OnEnable() {
  bannerLogged_ = false;
  Log::Info("SetViewportTop: " + gameObject()->name + " shown, sweeping its list to the top");
  for (auto& content : ViewPort) {
    if (!content || !content->gameObject()->activeInHierarchy()) continue;
    // One handle serves all contents, so with several active ones the last replaces those before
    // it.
    StopRoutine(ScrollCR);
    scrolling = true;
    ScrollCR = StartRoutine(Sweep(content));
  }
  HideBanner();
  CallShell(shell, &ShellLinks::ShowHeaderCoinBar, true);
}

void SetViewportTop::OnDisable() {
  Log::Info("SetViewportTop: " + gameObject()->name + " hidden");
  CallShell(shell, &ShellLinks::ShowBanner);
  CallShell(shell, &ShellLinks::ShowHeaderCoinBar, false);
}

void SetViewportTop::Update() {
  if (shell && shell->HideBanner) {
    HideBanner();
    // Once per opening: every frame would flood the log (and a browser's console).
    if (!bannerLogged_) Log::Info("Disable Banner");
    bannerLogged_ = true;
  }
  if (Time::frameCount() % 60 == 0) HideBanner();
  if (PressedOnArea()) StopScrollOnFinger();
}

void SetViewportTop::StopScrollOnFinger() {
  if (scrolling && ScrollCR) StopRoutine(ScrollCR);
}

bool SetViewportTop::PressedOnArea() const {
  RectTransform* area = RectOf(gameObject());
  if (!area) return false;
  Vector3 c[4];
  area->GetWorldCorners(c);
  for (const Finger& f : Fingers::current()) {
    if (!f.pressedDown()) continue;
    Vector2 p = f.currentPos;
    // Corner 0 is the bottom left and corner 2 the top right, which is enough to bound an upright
    // rectangle.
    if (p.x >= c[0].x && p.x <= c[2].x && p.y >= c[0].y && p.y <= c[2].y) return true;
  }
  return false;
}

// The ref is taken by value because the routine outlives the loop in OnEnable that passes it.
Routine SetViewportTop::Sweep(Ref<RectTransform> content) {
  co_await WaitForSeconds{kStartDelay};
  // The scroll view holding the content would otherwise keep the speed its spring picks up at the
  // top and carry the list off again once the sweep rests.
  auto place = [&content](float y) {
    if (ScrollRect* scroll = content->gameObject()->GetComponentInParent<ScrollRect>()) scroll->StopMovement();
    content->anchoredPosition = {0, y};
  };
  float y = kStartOffset;
  while (SweepStep(y)) {
    // The content can be destroyed during any wait, so it is tested again before each use.
    if (!content) co_return;
    place(y);
    co_await NextFrame{};
  }
  co_await NextFrame{};
  // Zero is set anew for five frames, so a late push from the scroll view cannot leave the list
  // off its top.
  for (int i = 0; i < kSettleFrames; ++i) {
    if (!content) co_return;
    place(0);
    co_await NextFrame{};
  }
  scrolling = false;
}

void SetViewportTop::RemapRefs(CloneMap& map) {
  for (auto& v : ViewPort) map(v);
}

SetViewportTop* AddSetViewportTop(GameObject& panel, const std::vector<RectTransform*>& contents, ShellLinksRef shell) {
  auto* s = panel.AddComponent<SetViewportTop>();
  s->shell = std::move(shell);
  for (RectTransform* c : contents) s->ViewPort.emplace_back(c);
  return s;
}

}  // namespace gx
