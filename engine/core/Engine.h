// The frame loop, shared by every backend (native loop, browser animation frame, test host):
//   input hooks -> Start/Update -> routines -> LateUpdate -> render hooks -> end-of-frame routines
//   -> end-of-frame hooks -> queued destroys -> pending scene load
// Modules that are not core (input, renderer, audio) plug in through hooks.
#pragma once

#include <functional>

#include "engine/core/HookOrder.h"

namespace gx {

enum class FramePhase { Input, Render, EndOfFrame };

namespace Engine {
// Hooks run in ascending `order` within their phase (HookOrder.h).
void AddHook(FramePhase phase, std::function<void()> hook, int order = HookOrder::Default);
void ClearHooks();
void Frame(float realDeltaSeconds);
void SendApplicationFocus(bool hasFocus);
void SendApplicationQuit();
// The game asks to quit; the backend ends its loop after this frame.
void Quit();
bool quitRequested();
void ResetQuit();
}  // namespace Engine

// Size of the drawing surface in pixels, set by the backend.
namespace Screen {
int width();
int height();
float dpi();
void Set(int width, int height, float dpi = 160.0f);
// Edges of the surface that the device covers (rounded corners, notches, the home bar), in pixels;
// the interface keeps its controls inside them. Zero where the platform has none.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
};
Insets safeInsets();
void SetSafeInsets(Insets insets);
}  // namespace Screen

}  // namespace gx
