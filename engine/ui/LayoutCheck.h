// Checks the interface as it shows this frame, the way a reviewer would look at a screen: every
// control a finger can reach lies inside the safe area, is at least 48 dp on both sides and does not
// overlap another reachable control; every text fits its box (no word broken, no line cut or
// spilling out) and does not run into a control it is not part of. A control counts as reachable
// when a touch at its centre lands on it (one under a panel's dim does not).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

class JsonWriter;

struct LayoutIssue {
  std::string kind;    // "outside-safe-area", "too-small", "overlap", "text-overflow", "text-into-control"
  std::string object;  // path of names from the canvas, e.g. "MainCanvas/StorePanel/Close"
  std::string other;   // the second object of an overlap, else empty
  std::string detail;  // sizes and rectangles, for a person to read
};

struct LayoutControl {
  std::string object;
  Rect rect;  // screen pixels, origin bottom left
};

struct LayoutReport {
  float pxPerDp = 1;
  std::vector<LayoutControl> controls;  // the reachable ones
  int texts = 0;                        // texts checked
  std::vector<LayoutIssue> issues;
};

namespace LayoutCheck {
inline constexpr float kMinControlDp = 48;
// `pxPerDp` is screen pixels per dp (the window's density divided by the interface scale).
LayoutReport Run(float pxPerDp);
void Write(const LayoutReport& report, JsonWriter& w);
}  // namespace LayoutCheck

}  // namespace gx
