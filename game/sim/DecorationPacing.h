// How a decoration run spreads its pieces over frames: `steps` steps, a wait for the next frame
// each time the frame mark (raised by `perFrame`) is reached, a piece on every `spacing`-th step.
// All at once (frameCount <= 0): every piece in one go, no waits.
#pragma once

#include <algorithm>

namespace gx {

struct DecorationPacing {
  bool gradual = false;
  float perFrame = 0;  // steps per frame
  int spacing = 1;     // a piece on every spacing-th step
  int steps = 0;

  static DecorationPacing For(int count, int frameCount) {
    DecorationPacing p;
    if (frameCount <= 0) {
      p.perFrame = static_cast<float>(count);
      p.steps = count;
      return p;
    }
    p.gradual = true;
    p.perFrame = std::max(1.0f, static_cast<float>(count) / static_cast<float>(frameCount));
    p.spacing = count > 0 ? std::max(1, frameCount / count) : 1;
    p.steps = count > 0 ? frameCount : 0;  // no pieces asked: nothing to spread
    return p;
  }
  // Pieces the run makes: one on every spacing-th of its steps.
  int pieces() const { return gradual ? (steps + spacing - 1) / spacing : steps; }
};

}  // namespace gx
