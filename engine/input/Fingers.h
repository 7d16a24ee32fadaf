// The list of current fingers, rebuilt from the backends' events in the frame's input phase
// (see Input). Touches of every OS finger and the mouse (one more finger) land here alike.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Math.h"
#include "engine/input/Finger.h"
#include "engine/input/InputEvent.h"

namespace gx {

class Fingers {
 public:
  // The fingers of this frame in touch-down order. Elements may be changed (marking fingers as
  // started over the UI makes the game ignore them until they lift); the list itself may not.
  static std::span<Finger> current();

  // Asked at every touch-down: is this screen point over the user interface? Unset: never.
  static void SetOverUITest(std::function<bool(Vector2 screen)> test);
  // A screen point as a world point `distance` in front of the main camera (with no main camera:
  // the point itself at that depth, and one warning).
  static Vector3 ScreenToWorld(Vector2 screen, float distance);

  // For Input: start a frame (drop last frame's lifted fingers, shift current to last), then
  // apply the frame's finger events in order.
  // When the screen's size changed since the last frame (a new render resolution, a resized
  // window), the fingers still down are moved into the new size's pixels first.
  static void BeginFrame();
  static void Apply(const InputEvent& e);
  // The factor this frame's start moved the fingers by, (1, 1) when the size held; the interface
  // moves its pointers by it too.
  static Vector2 rescaledThisFrame();
  // Every finger still down lifts (focus lost).
  static void LiftAll();
  // No fingers and no hooks (tests).
  static void Reset();
};

}  // namespace gx
