/*
 * Decides once per frame whether to draw, by comparing the hash gathered through Note with that of
 * the last drawn frame. All notes and requests must come before Check, which consumes both.
 */
#include "engine/gfx/Redraw.h"

namespace gx::Redraw {

namespace {
struct State {
  FrameSignature pending;
  uint64_t lastDrawn = 0;
  bool haveDrawn = false, requested = true, drawing = true, always = false;
  int skippedInARow = 0;
  uint64_t drawn = 0, skipped = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

// The hash depends on order, so passes must note their parts in the same sequence each frame.
void Note(uint64_t part) { S().pending.Add(part); }
void Request() { S().requested = true; }

void Check() {
  State& s = S();
  const uint64_t now = s.pending.value;
  s.pending = {};
  s.drawing = s.always || s.requested || !s.haveDrawn || now != s.lastDrawn;
  s.requested = false;
  if (s.drawing) {
    s.lastDrawn = now;
    s.haveDrawn = true;
    s.skippedInARow = 0;
    ++s.drawn;
  } else {
    ++s.skippedInARow;
    ++s.skipped;
  }
}

bool drawing() { return S().drawing; }
int skippedInARow() { return S().skippedInARow; }
uint64_t drawnFrames() { return S().drawn; }
uint64_t skippedFrames() { return S().skipped; }
void SetAlways(bool always) { S().always = always; }

}  // namespace gx::Redraw
