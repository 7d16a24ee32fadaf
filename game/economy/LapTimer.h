// A stopwatch on real time since the app started: laps, the last lap and the total.
#pragma once

#include "engine/core/Time.h"

namespace gx {

class LapTimer {
 public:
  float start = 0;
  float now = 0;
  float lastDuration = 0;

  LapTimer() : start(Time::realtimeSinceStartup()), now(start) {}
  static LapTimer Start() { return LapTimer(); }

  // The lap since the last one (or since the start), which begins the next lap.
  float Duration() {
    const float t = Time::realtimeSinceStartup();
    lastDuration = t - now;
    now = t;
    return lastDuration;
  }
  void InitDuration() { now = Time::realtimeSinceStartup(); }
  float Last() const { return lastDuration; }
  float Total() const { return Time::realtimeSinceStartup() - start; }
};

}  // namespace gx
