// Game time as the frame loop sets it. Read anywhere; only the frame loop (and test hosts) write it.
#pragma once

namespace gx::Time {
float deltaTime();          // game seconds of this frame (scaled)
float unscaledDeltaTime();  // real seconds of this frame
float time();               // game seconds since start
float unscaledTime();
float realtimeSinceStartup();  // real seconds since start
int frameCount();
float timeScale();
void SetTimeScale(float scale);
// Frames per second the loop aims for when it does not wait for the display; -1: as fast as it can.
// (Waiting for the display is the renderer's Display::SetVSyncCount.)
int targetFrameRate();
void SetTargetFrameRate(int fps);

// For the frame loop: advance by `realDelta` real seconds (game time advances by realDelta * timeScale).
void Advance(float realDelta);
void Reset();
}  // namespace gx::Time
