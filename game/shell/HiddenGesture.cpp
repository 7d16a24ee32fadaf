/*
 * Counts presses in a window opened by the first; a press after it closes starts again at 1.
 */
#include "game/shell/HiddenGesture.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"

namespace gx {

void HiddenGesture::Tap() {
  float now = Time::unscaledTime();
  if (now - firstTap_ > seconds) count_ = 0, firstTap_ = now;
  if (++count_ < taps) return;
  count_ = 0;
  if (target) target->SetActive(true);
}

void HiddenGesture::RemapRefs(CloneMap& map) { map(target); }

}  // namespace gx
