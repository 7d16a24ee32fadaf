/*
 * Sets the header group's opacity, or does nothing without a group.
 */
#include "game/modes/ModesLinks.h"

#include "engine/ui/CanvasGroup.h"

namespace gx {
void ModesLinks::SetHeaderOpacity(float a) const {
  if (CanvasGroup* g = headerBarGroup.get()) g->alpha = a;
}
}  // namespace gx
