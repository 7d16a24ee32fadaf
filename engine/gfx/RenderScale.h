// The scene's render scale chosen from how long frames take: the display's full resolution while
// drawn frames keep to their budget, a step lower each time a run of them takes too long. It never
// steps back up within a run, so the picture does not pump between sizes.
#pragma once

#include <cstddef>
#include <vector>

namespace gx {

class FrameBudget {
 public:
  // budget: seconds a drawn frame may take (as a median over `window` drawn frames, the first `skip`
  // left out: loading and shader builds); steps: the scales to try, highest first.
  explicit FrameBudget(float budget = 1.0f / 45.0f, int window = 15, std::vector<float> steps = {1.0f, 0.75f, 0.5f},
                       int skip = 5);
  // One drawn frame's duration; true when the scale has just changed. The first window picks the
  // scale at once (the largest whose share of the pixels would fit the budget), so the choice is
  // made while the game starts; later windows that run long step down one at a time.
  bool Add(float seconds);
  float scale() const { return steps_[step_]; }
  float lastMedian() const { return median_; }

 private:
  float budget_;
  int window_, skip_;
  std::vector<float> steps_;
  std::size_t step_ = 0;
  bool first_ = true;
  std::vector<float> frames_;
  float median_ = 0;
};

namespace RenderScale {
// From now on the scene draws at the display's full resolution with `samples` per pixel and falls
// back to lower scales (down to `lowest`) when drawn frames run long; the log says each choice.
void Start(int samples, float lowest = 0.5f);
// Back to the window's own resolution without a fallback or multisampling.
void Stop();
float scale();
}  // namespace RenderScale

}  // namespace gx
