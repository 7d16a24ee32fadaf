// Game time as the frame loop sets it. Read anywhere; only the frame loop (and test hosts) write it.
#pragma once

namespace gx::Time {
float deltaTime();              // game seconds of this frame (scaled)
float unscaledDeltaTime();      // real seconds of this frame
float time();                   // game seconds since start
float unscaledTime();
float realtimeSinceStartup();   // real seconds since start
int frameCount();
float timeScale();
void SetTimeScale(float scale);
int targetFrameRate();          // -1: as fast as the display allows
void SetTargetFrameRate(int fps);
int vSyncCount();
void SetVSyncCount(int count);

// For the frame loop: advance by `realDelta` real seconds (game time advances by realDelta * timeScale).
void Advance(float realDelta);
void Reset();
}  // namespace gx::Time
