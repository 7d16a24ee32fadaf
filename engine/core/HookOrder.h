// Where each module's frame hook runs within its phase (ascending; equal orders run in the order
// they were added). One table, so that a new hook finds its place by reading its neighbours.
#pragma once

namespace gx::HookOrder {

// Input phase.
inline constexpr int ScriptInput = -100;  // a script's fingers and keys, fed before the backend reads them
inline constexpr int Input = -10;         // fingers and keys of this frame
inline constexpr int Services = -8;       // device services' answers and live camera frames
inline constexpr int UIEvents = -5;       // the interface's events from this frame's fingers
inline constexpr int Default = 0;
inline constexpr int Sensors = 100;  // overlaps, once everything has moved by input

// Render phase.
inline constexpr int UIBuild = -100;     // canvases and the immediate-mode pass write their batches
inline constexpr int RedrawCheck = -50;  // is this frame any different from the last drawn one?
inline constexpr int Scene = 0;          // cameras draw the scene, then the blur
inline constexpr int Audio = 0;          // voices follow their sources
inline constexpr int Present = 50;       // a lower-resolution scene scaled up to the window
inline constexpr int ClipFrame = 60;     // a clip being recorded reads the scene, without the interface
inline constexpr int UI = 100;           // the batches drawn over it, at the window's resolution

// End-of-frame phase.
inline constexpr int ScriptEndOfFrame = 100;  // screenshots and state dumps of the finished frame

}  // namespace gx::HookOrder
